/*
 * Builds a three-row grid panel: each row holds a title label and a horizontal slider, and
 * retranslateUi puts the slider's value label in a third column. The panel's geometry comes from
 * the screen size held by the CommHander singleton. When a slider reports its end value, its slot
 * writes through CommHander. The two volume slots then emit requestSent with a command id and a
 * device number, while brightness emits nothing. refreshValues reads the current values back into
 * the sliders, and setDevNo retargets the middle row and refreshes.
 */
#include "devices/VideoConfigForm.h"

#include "comm/CommReplyLedger.h"
#include "comm/CommSlider.h"
#include "comm/CommWidget.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>

namespace {
const char kConfigTitleStyle[] = "color:white;background-color:rgba(0,0,0,0);";

// Device numbers 0 to 3 count as a device; the default -1 and anything above 3 count as none.
bool isDevice(int devNo)
{
    return devNo >= 0 && devNo <= 3;
}
} // namespace

VideoConfigForm::VideoConfigForm(QWidget *parent)
    : QWidget(parent)
{
    const CommHander *h = CommHander::getInstance();
    const int w = h->m_screenWidth;
    const int hgt = h->m_screenHeight;
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,100);"));
    // Two thirds of the width, centred, starting just below a tenth of the height: with a 1280 by
    // 800 screen this is x 213, y 85, 853 by 320.
    setGeometry(w / 6, hgt / 10 + 5, (4 * w) / 6, int(0.4 * hgt));

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setSpacing(10);
    // Rows 0, 1 and 2 follow this order, and retranslateUi relies on the same order when it places
    // the value labels.
    m_indoorSlider = addRow(0, &m_indoorLabel);
    connect(m_indoorSlider, &CommSlider::endValueChanged, this,
            &VideoConfigForm::slotActionIndoorVolumeChange);
    m_outdoorSlider = addRow(1, &m_outdoorLabel);
    connect(m_outdoorSlider, &CommSlider::endValueChanged, this,
            &VideoConfigForm::slotActionOutdoorVolumeChange);
    m_brightnessSlider = addRow(2, &m_brightnessLabel);
    connect(m_brightnessSlider, &CommSlider::endValueChanged, this,
            &VideoConfigForm::slotActionBrightnessChange);
    setLayout(m_gridLayout);
    // Runs last because it reads the labels and sliders created above.
    retranslateUi();
}

VideoConfigForm::~VideoConfigForm() = default;

// Creates the title label through the out-parameter so the caller's member points at it. The label
// goes in column 0 and a new slider, starting at 0, goes in column 1. The slider is styled with a
// size of one forty-fifth of the screen height, which is 17 at 800.
CommSlider *VideoConfigForm::addRow(int row, QLabel **label)
{
    *label = new QLabel(this);
    (*label)->setStyleSheet(QLatin1String(kConfigTitleStyle));
    m_gridLayout->addWidget(*label, row, 0);
    auto *slider = new CommSlider(this);
    slider->setOrientation(Qt::Horizontal);
    slider->setValue(0);
    setSliderStyle(slider, CommHander::getInstance()->m_screenHeight / 45, QStringLiteral("#E8EDF2"),
                   QStringLiteral("#1ABC9C"), QStringLiteral("#1ABC9C"), QStringLiteral("#FFFFFF"));
    m_gridLayout->addWidget(slider, row, 1);
    return slider;
}

QString VideoConfigForm::setSliderStyle(CommSlider *slider, int size, const QString &groove,
                                        const QString &subPage, const QString &handleRing,
                                        const QString &handleCentre)
{
    // The kit's slider sheet, behind a rule that keeps the slider's own area transparent.
    const QString sheet = QStringLiteral("QSlider{color:white;background-color:rgba(0,0,0,0);}")
        + getSliderStyle(nullptr, size, groove, subPage, handleRing, handleCentre);
    // A null slider only builds the sheet, so a caller can take the text without applying it.
    if (slider)
        slider->setStyleSheet(sheet);
    return sheet;
}

void VideoConfigForm::setDevNo(int devNo)
{
    m_devNo = devNo;
    refreshValues();
}

// Pulls all three values from CommHander; only the middle row depends on m_devNo.
void VideoConfigForm::refreshValues()
{
    CommHander *h = CommHander::getInstance();
    m_indoorSlider->setValue(h->getTalkVolume());
    // Without a device there is no group to read.
    m_outdoorSlider->setValue(isDevice(m_devNo) ? h->getDevTalkVolume(m_devNo) : 0);
    m_brightnessSlider->setValue(h->getBacklight());
}

void VideoConfigForm::retranslateUi()
{
    const int w = CommHander::getInstance()->m_screenWidth;
    m_indoorLabel->setText(tr("Indoor unit volume"));
    m_outdoorLabel->setText(tr("Outdoor unit volume"));
    m_brightnessLabel->setText(tr("Brightness"));
    // Every row takes its width from the first title.
    const int titleWidth = m_indoorLabel->width();
    int row = 0;
    for (CommSlider *slider : {m_indoorSlider, m_outdoorSlider, m_brightnessSlider}) {
        // Leaves room for the title and the value column: at width 1280 with a 200-pixel title,
        // 853 - 200 - 60 = 593.
        slider->setMaximumWidth((4 * w) / 6 - titleWidth - w / 21);
        QLabel *value = slider->getValueLabel();
        value->setStyleSheet(QLatin1String(kConfigTitleStyle));
        value->setMinimumWidth(w / 21);
        // The value label goes into column 2 of its slider's row, so the loop order must match the
        // rows built in the constructor.
        m_gridLayout->addWidget(value, row++, 2);
    }
}

void VideoConfigForm::slotActionIndoorVolumeChange(int volume)
{
    CommHander::getInstance()->setTalkVolume(volume);
    // The indoor volume belongs to no device, so the ledger's no-device marker goes with the
    // request id.
    emit requestSent(SET_TALK_VOLUME_REQ, CommReplyLedger::kNoDevice);
}

void VideoConfigForm::slotActionOutdoorVolumeChange(int volume)
{
    // Without a device the change is only logged; nothing is written or signalled, and the slider
    // keeps the moved value until the next refresh.
    if (!isDevice(m_devNo)) {
        qDebug() << "VideoConfigForm: no device for the outdoor volume" << volume;
        return;
    }
    CommHander::getInstance()->setDevTalkVolume(m_devNo, volume);
    emit requestSent(SET_DEV_TALK_VOLUME_REQ, m_devNo);
}

void VideoConfigForm::slotActionBrightnessChange(int brightness)
{
    // Written straight through; no requestSent follows.
    CommHander::getInstance()->setBacklight(brightness);
}
