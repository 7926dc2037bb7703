#pragma once

#include "bmi/calculate.h"
#include "bmi/reset.h"
#include "bmi/resultpanel.h"
#include "measure/measuremententry.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QPointer>

#include <functional>

class FormAbout;

// The controls and menu items the main window works on itself, by their names
// in its inventory.
namespace FormBMIControls {
inline constexpr ControlName<CommandButton> btnReset{"btnReset"};
inline constexpr ControlName<CommandButton> btnCalculate{"btnCalculate"};
inline constexpr ControlName<Label> lblUrl{"lblUrl"};
inline constexpr ControlName<Label> lblDescription{"lblDescription"};
inline constexpr ControlName<QAction> mnuFileExit{"mnuFileExit"};
inline constexpr ControlName<QAction> mnuAbout{"mnuAbout"};
}

// The main window, binding every control's events to the handlers of its
// parts; it holds no state beyond its controls, and does none of the work.
class FormBMI : public Form
{
    Q_OBJECT

public:
    static const FormDef Layout;

    explicit FormBMI(QWidget *parent = nullptr);

private:
    void bindEvents();

    // app/formbmi.cpp: start-up and menus
    void Form_Load();
    void mnuFileExit_Click();
    void mnuAbout_Click();

    void lblUrl_Click();

    ResultPanel m_resultPanel{*this};
    MeasurementEntry m_entry{*this, std::bind_front(&ResultPanel::ClearResult, &m_resultPanel)};
    Calculate m_calculate{m_entry, m_resultPanel};
    Reset m_reset{m_entry, m_resultPanel};

    CommandButton *const btnReset = control(FormBMIControls::btnReset);
    CommandButton *const btnCalculate = control(FormBMIControls::btnCalculate);
    Label *const lblUrl = control(FormBMIControls::lblUrl);
    QAction *const mnuFileExit = menuItem(FormBMIControls::mnuFileExit);
    QAction *const mnuAbout = menuItem(FormBMIControls::mnuAbout);

    QPointer<FormAbout> m_aboutWindow;
};
