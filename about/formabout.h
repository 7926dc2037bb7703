#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"

#include <QPointer>

// The controls About works on, by their names in its inventory.
namespace AboutControls {
inline constexpr ControlName<CommandButton> cmdOk{"cmdOk"};
inline constexpr ControlName<Label> lblUrl{"lblUrl"};
inline constexpr ControlName<Label> lblEmail{"lblEmail"};
}

// The About window: name, version, copyright, terms, and the maker's links;
// no part of the calculation. While it is open the main window takes no input.
class FormAbout : public Form
{
    Q_OBJECT

public:
    static const FormDef Layout;

    explicit FormAbout(Form &owner);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void cmdOk_Click();
    void lblUrl_Click();
    void lblEmail_Click();

    // Not owned: either window may be closed first.
    QPointer<Form> m_mainWindow;
    CommandButton *const cmdOk = control(AboutControls::cmdOk);
    Label *const lblUrl = control(AboutControls::lblUrl);
    Label *const lblEmail = control(AboutControls::lblEmail);
};
