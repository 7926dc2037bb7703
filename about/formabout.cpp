/*
 * Lays out the About window as constant tables, with one frame on the window and the labels and OK
 * button inside it, then wires its events. The owner window is held in a guarded pointer. Loading
 * disables the owner, OK re-enables it and unloads, and closeEvent re-enables it for any other way
 * of closing. The two link labels pass their address to openWebPage or openLink, which ignore a
 * repeated activation and show the given message when the desktop cannot open the link.
 */
#include "formabout.h"

#include "links.h"
#include "maker.h"

#include <QCloseEvent>

#include <string_view>

namespace {

using enum Look;
using namespace AboutControls;

// The frame, by the name that places the controls in it.
constexpr ControlName<Frame> lblWebsite{"lblWebsite"};

using FixedColour::Blue;
constexpr std::optional<Colour> Default;
constexpr FontSpec ToolkitFont{"Arial", 8.25, FontSpec::Regular};
constexpr FontSpec LinkFont{"Arial", 8.25, FontSpec::Underline};

// The frame sits 120 in from the window's top and left, and 120 + 3855 = 3975 and 120 + 3255 =
// 3375 leave the same 120 margin inside the 4095 by 3495 window.
constexpr ControlDef window[] = {
    {lblWebsite, Kind::Frame, "", {120, 120, 3855, 3255}, Default, Default, ToolkitFont, 0, nullptr, Plain},
};

constexpr char SoftwarePage[] = "www.verided.example/software";
// A host that this page text no longer starts with fails the build here, so the shown page stays
// under the host that lblUrl_Click opens.
static_assert(std::string_view(SoftwarePage).starts_with(Maker::WebHost));

// Tab indexes put the OK button at 6, before the e-mail link at 7 and the web link at 10.
constexpr ControlDef content[] = {
//   name           kind                 text                                  left   top  width height  back     fore      font         tab tooltip  look
    {"lblAbout",    Kind::Label,         "Verided DAR Uzed",                   {120,  120, 1695, 255}, Default, Default,  ToolkitFont,  1, nullptr, Plain},
    {"Label1",      Kind::Label,         "Version 1.1",                        {120,  360,  855, 255}, Default, Default,  ToolkitFont,  2, nullptr, Plain},
    {"Label2",      Kind::Label,         "Copyright \u00A9 2026 Verided",      {120,  600, 2295, 255}, Default, Default,  ToolkitFont,  3, nullptr, Plain},
    {"Label3",      Kind::Label,         "Freeware: free to use and to share.", {120, 960, 3615, 735}, Default, Default,  ToolkitFont,  4, nullptr, Plain},
    {"Label4",      Kind::Label,         "",                                   {120, 1440, 3615, 375}, Default, Default,  ToolkitFont,  5, nullptr, OnTop},
    {"lblFeedBack", Kind::Label,         "Contact:",                           {240, 1920,  855, 255}, Default, Default,  ToolkitFont,  8, nullptr, Plain},
    {lblEmail,      Kind::Label,         Maker::EmailAddress,                  {1200, 1920, 2055, 255}, Default, Blue,     LinkFont,    7, nullptr, Centred | Link},
    {"lblWebs",     Kind::Label,         "Web Site:",                          {240, 2280,  855, 255}, Default, Default,  ToolkitFont,  9, nullptr, Plain},
    {lblUrl,        Kind::Label,         SoftwarePage,                         {1080, 2280, 2415, 255}, Default, Blue,     LinkFont,   10, nullptr, Link},
    {cmdOk,         Kind::CommandButton, "OK",                                 {1320, 2640, 1095, 375}, Default, Default,  ToolkitFont,  6, nullptr, DefaultButton | CancelButton},
};

constexpr ContainerDef containers[] = {
    {nullptr, window},
    {lblWebsite, content},
};

}

const FormDef FormAbout::Layout{"FormAbout", "About ", {4095, 3495}, ToolkitFont, containers, {}};

FormAbout::FormAbout(Form &owner)
    : Form(Layout), m_mainWindow(&owner)
{
    stayAbove(owner);
    connect(this, &Form::Load, this, &FormAbout::Form_Load);
    connect(cmdOk, &CommandButton::Click, this, &FormAbout::cmdOk_Click);
    connect(lblUrl, &Label::Click, this, &FormAbout::lblUrl_Click);
    connect(lblEmail, &Label::Click, this, &FormAbout::lblEmail_Click);
}

void FormAbout::Form_Load()
{
    // The pointer is null once the main window has been destroyed, which is why each handler
    // checks it.
    if (m_mainWindow)
        m_mainWindow->setWindowEnabled(false);
}

void FormAbout::cmdOk_Click()
{
    if (m_mainWindow)
        m_mainWindow->setWindowEnabled(true);
    // The owner is enabled before unloading, so the check in closeEvent then finds it enabled and
    // skips it.
    Unload();
}

void FormAbout::lblUrl_Click()
{
    openWebPage(lblUrl, QStringLiteral("/software"));
}

void FormAbout::lblEmail_Click()
{
    openLink(lblEmail, QStringLiteral("mailto:%1?subject=Verided DAR Uzed").arg(QLatin1StringView(Maker::EmailAddress)),
             QStringLiteral("No Default Email Program Enabled or Installed - Unable To Send Email "));
}

// However else the window is closed, the main window takes input again first.
void FormAbout::closeEvent(QCloseEvent *event)
{
    // After OK the owner is already enabled, so this only acts when the window is closed some
    // other way.
    if (m_mainWindow && !m_mainWindow->isEnabled())
        m_mainWindow->setWindowEnabled(true);
    Form::closeEvent(event);
}
