#ifndef ONOFFSWTESTFORM_H
#define ONOFFSWTESTFORM_H

#include "systest/SysTestPage.h"

#include <memory>

class GpioInterrupt;

// Factory test of the power key: shows its level, live, while the operator presses it ("1"
// held, "0" released), from the last edge seen since the page was built. The line's watcher is
// the one the home screen uses too, so its long-press handling goes on meanwhile.
class OnOffSwTestForm : public SysTestPage
{
    Q_OBJECT
public:
    static constexpr int kPowerKeyGpio = 113;

    explicit OnOffSwTestForm(QWidget *parent = nullptr);
    ~OnOffSwTestForm() override;

    void retranslateUi() override;
    GpioInterrupt *watcher() const { return m_gpio.get(); }

private:
    std::shared_ptr<GpioInterrupt> m_gpio;
};

#endif // ONOFFSWTESTFORM_H
