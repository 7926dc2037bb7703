#include "picklists.h"

#include "measuremententry.h"

namespace {

// After its header, each list runs from the first value to the last by one.
constexpr int FirstHeight = 48, LastHeight = 96;
constexpr int FirstWeight = 56, LastWeight = 406;
constexpr int InchesPerFoot = 12, PoundsPerStone = 14;

QString heightText(int inches)
{
    const int feet = inches / InchesPerFoot, rest = inches % InchesPerFoot;
    if (rest != 0)
        return QStringLiteral("%1ft %2\"").arg(feet).arg(rest);
    // The list has always shown its first whole-feet entry without the trailing blank.
    return inches == FirstHeight ? QStringLiteral("%1ft").arg(feet) : QStringLiteral("%1ft ").arg(feet);
}

QString weightText(int pounds)
{
    const int stone = pounds / PoundsPerStone, rest = pounds % PoundsPerStone;
    return rest == 0 ? QStringLiteral("%1 Stone").arg(stone) : QStringLiteral("%1 Stone %2lb").arg(stone).arg(rest);
}

std::optional<int> valueAt(int index, int first, int last)
{
    if (index < 1 || index > last - first + 1)
        return std::nullopt;
    return first + index - 1;
}

// All the entries in one insertion: the list's model tells of them once
// rather than once each.
void fill(DropDownList *list, const QStringList &entries)
{
    list->addItems(entries);
    list->setListIndex(0);
}

}

std::optional<int> inchesAt(int index)
{
    return valueAt(index, FirstHeight, LastHeight);
}

std::optional<int> poundsAt(int index)
{
    return valueAt(index, FirstWeight, LastWeight);
}

QStringList heightEntries()
{
    QStringList entries{QStringLiteral("Feet / Inches")};
    for (int inches = FirstHeight; inches <= LastHeight; ++inches)
        entries << heightText(inches);
    return entries;
}

QStringList weightEntries()
{
    QStringList entries{QStringLiteral("Stone / Pounds")};
    for (int pounds = FirstWeight; pounds <= LastWeight; ++pounds)
        entries << weightText(pounds);
    return entries;
}

void MeasurementEntry::fillHeightList()
{
    fill(cboFeet, heightEntries());
}

void MeasurementEntry::fillWeightList()
{
    fill(cboStone, weightEntries());
}

// A pick clears the whole panel, not the figure alone: a line left lit
// beside an empty figure would tell of a BMI no longer shown.
void MeasurementEntry::cboFeet_Click()
{
    ClearResult([this] {
        rdoInches->setValue(true);
        rdoCentimetres->setValue(false);
        showHeightUnit(HeightUnit::Inches);
        if (const std::optional<int> inches = inchesAt(cboFeet->listIndex()))
            txtHght->setText(QString::number(*inches));
    });
}

void MeasurementEntry::cboFeet_GotFocus()
{
    ClearResult();
}

void MeasurementEntry::cboStone_Click()
{
    ClearResult([this] {
        if (const std::optional<int> pounds = poundsAt(cboStone->listIndex()))
            txtWeight->setText(QString::number(*pounds));
        rdoPounds->setValue(true);
    });
}

void MeasurementEntry::cboStone_GotFocus()
{
    ClearResult();
}
