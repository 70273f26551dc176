/*
 * Builds the ring-tone settings page as a scrolled list of four rows: two sliders and two tone
 * rows. The page keeps its own copies of the stored values and catalogues and brings them back in
 * step with the settings file on every show. Each change updates the member value first and then
 * sends all four values through sendToneRing; a change is a slider's end value or Ok in a chooser
 * box. A Catalogue bundles pointers to one tone's file list, name list, stored choice, label and
 * row, so selection and the chooser share one code path for both tones.
 */
#include "settings/SwRing.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "comm/CommSlider.h"
#include "comm/CommTopBar.h"
#include "settings/RingtoneList.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"

#include <QLabel>
#include <QStringList>

namespace {
constexpr int kRingValueLabelWidth = 75;
constexpr int kToneLabelWidth = 80;

QVector<QString> toVector(const QStringList &list)
{
    return QVector<QString>(list.cbegin(), list.cend());
}
} // namespace

SwRing::SwRing(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("SwRing"));
    setRespRoute(true);
    CommHander *hander = CommHander::getInstance();
    // Worked sizes for the chooser list: screen type 0 gives 810 by 600 and type 1 gives 648 by
    // 400. Any other type gives 810 by the screen height less 200, so a 720-high screen gives 810
    // by 520.
    m_listSize = QSize(810, hander->m_screenHeight - 200);
    if (hander->m_screenType == 0)
        m_listSize = QSize(810, 600);
    else if (hander->m_screenType == 1)
        m_listSize = QSize(648, 400);
    // For a 1280-wide screen: 1280 / 1.9 = 673.68, truncated to 673.
    m_sliderWidth = static_cast<int>(hander->m_screenWidth / 1.9);

    initTopBar();
    auto *scroll = new CommScrollArea(this);
    // The list is made in the scroll area's viewport (and rows in the list): adopting a built
    // list would make the toolkit resolve the style sheets of all its rows again.
    auto *list = new CommListWidget(scroll->viewport());
    // Read before the rows are made: the sliders start at the stored volume and call time, and the
    // default choice below needs the catalogues.
    loadToneRingInfo();

    m_volumeSlider = createSliderItem(list, m_volumeItem, m_volume, 0, 100);
    // The slider reports only the value it ends on; the member is set before sending because
    // sendToneRing reads the members, not this argument.
    connect(m_volumeSlider, &CommSlider::endValueChanged, this, [this](int value) {
        m_volume = value;
        sendToneRing();
        m_volumeItem->updateLayout();
    });
    m_callTimeSlider = createSliderItem(list, m_callTimeItem, m_callTime, kCallTimeMin, kCallTimeMax);
    connect(m_callTimeSlider, &CommSlider::endValueChanged, this, [this](int value) {
        m_callTime = value;
        sendToneRing();
        m_callTimeItem->updateLayout();
    });
    // Made in the order the list shows them.
    m_callRingtoneItem = createToneItem(list, m_callRingtoneLabel);
    connect(m_callRingtoneItem, &CommListItem::nextOptionSignal, this, &SwRing::callRingtoneSlot);
    m_pirRingtoneItem = createToneItem(list, m_pirRingtoneLabel);
    connect(m_pirRingtoneItem, &CommListItem::nextOptionSignal, this, &SwRing::pirRingtoneSlot);

    list->addItem(m_volumeItem);
    list->addItem(m_callTimeItem);
    list->addItem(m_callRingtoneItem);
    list->addItem(m_pirRingtoneItem);
    scroll->raise(); // above the page's children made before it, as when it was made here
    scroll->setWidget(list);
    setContentWidget(scroll);
    retranslateUi();

    // No tone stored yet: the first tone of each catalogue, sent once for both.
    bool chosen = false;
    // -1 means nothing is stored or the stored path is not in the catalogue. Index 1 is taken
    // because entry 0 is mute, so the catalogue needs at least two entries.
    if (callRingtoneIndex() == -1 && m_callFileList.size() > 1) {
        selectCallRingtone(1);
        chosen = true;
    }
    if (pirRingtoneIndex() == -1 && m_pirFileList.size() > 1) {
        selectPirRingtone(1);
        chosen = true;
    }
    if (chosen)
        sendToneRing(false);
    if (topBar())
        connect(topBar(), &CommTopBar::backSignal, this, &SwRing::backEvent);
}

CommSlider *SwRing::createSliderItem(QWidget *list, CommListItem *&item, int value, int minimum,
                                     int maximum)
{
    item = new CommListItem(list);
    CommSlider *slider = item->addSlider(value);
    // The range is set before the value, so the value is applied against the given range.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setMinimumWidth(m_sliderWidth);
    QLabel *label = slider->getValueLabel();
    label->setMinimumWidth(kRingValueLabelWidth);
    item->addWidget(label);
    return slider;
}

CommListItem *SwRing::createToneItem(QWidget *list, QLabel *&label)
{
    auto *item = new CommListItem(list);
    label = new QLabel(item);
    // Tone names come from the catalogues: shown as they stand, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(kToneLabelWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->addWidget(label);
    item->setNextOption();
    return item;
}

CommCenterMessageBox *SwRing::chooser() const
{
    return m_chooser;
}

RingtoneList *SwRing::chooserList() const
{
    return m_chooserList;
}

void SwRing::loadToneRingInfo()
{
    CommSettingsHelper::getInstance()->getToneRingInfo(m_callTime, m_volume, m_pirToneRing, m_callToneRing);
    CommHander *hander = CommHander::getInstance();
    QStringList files;
    QStringList names;
    hander->getPirRingtoneList(files, names);
    m_pirFileList = toVector(files);
    m_pirNameList = toVector(names);
    hander->getCallRingtoneList(files, names);
    m_callFileList = toVector(files);
    m_callNameList = toVector(names);
}

int SwRing::ringtoneIndex(const QString &stored, const QVector<QString> &files)
{
    // An empty stored value matches nothing, even if the catalogue held an empty entry. Otherwise
    // this is the position of the exact path, or -1 when it is absent.
    if (stored.isEmpty())
        return -1;
    return files.indexOf(stored);
}

SwRing::Catalogue SwRing::callCatalogue()
{
    // The label and item pointers are read when this is called, so a Catalogue made before
    // createToneItem holds null ones.
    return {&m_callFileList, &m_callNameList, &m_callToneRing, m_callRingtoneLabel, m_callRingtoneItem};
}

SwRing::Catalogue SwRing::pirCatalogue()
{
    return {&m_pirFileList, &m_pirNameList, &m_pirToneRing, m_pirRingtoneLabel, m_pirRingtoneItem};
}

void SwRing::selectRingtone(const Catalogue &c, int index)
{
    // Out-of-range indices, -1 included, leave the stored choice and the label untouched. A name
    // list shorter than the file list gives an empty label.
    if (index < 0 || index >= c.files->size())
        return;
    *c.chosen = c.files->at(index);
    c.label->setText(c.names->value(index));
    c.item->updateLayout();
}

void SwRing::selectCallRingtone(int index)
{
    selectRingtone(callCatalogue(), index);
}

void SwRing::selectPirRingtone(int index)
{
    selectRingtone(pirCatalogue(), index);
}

void SwRing::refreshViewData()
{
    // Re-reads the settings file, so values changed while the page was hidden, or stored again
    // after a refused change, replace the page's copies.
    loadToneRingInfo();
    m_volumeSlider->setValue(m_volume);
    m_callTimeSlider->setValue(m_callTime);
    selectCallRingtone(callRingtoneIndex());
    selectPirRingtone(pirRingtoneIndex());
    for (CommListItem *item : {m_volumeItem, m_callTimeItem, m_callRingtoneItem, m_pirRingtoneItem})
        item->updateLayout();
}

void SwRing::retranslateUi()
{
    setTitle(tr("Ringtone"));
    m_volumeItem->setName(tr("Volume"));
    m_callTimeItem->setName(tr("CallTime"));
    m_pirRingtoneItem->setName(tr("PirRingtone"));
    m_callRingtoneItem->setName(tr("CallRingtone"));
    m_callTimeSlider->setValueSuffix(QStringLiteral(" ") + tr("sec."));
    // The catalogue names follow the language.
    loadToneRingInfo();
    selectCallRingtone(callRingtoneIndex());
    selectPirRingtone(pirRingtoneIndex());
}

void SwRing::showEvent(QShowEvent *event)
{
    // Refreshed before the base show event, so the page is first drawn with current values.
    refreshViewData();
    CommRequestPage::showEvent(event);
}

void SwRing::backEvent()
{
    CommHander::getInstance()->stopAudio();
}

void SwRing::callRingtoneSlot()
{
    openChooser(callCatalogue());
}

void SwRing::pirRingtoneSlot()
{
    openChooser(pirCatalogue());
}

void SwRing::openChooser(const Catalogue &c)
{
    const int index = ringtoneIndex(*c.chosen, *c.files);
    auto *list = new RingtoneList(this);
    list->setFixedSize(m_listSize);
    list->setList(*c.names);
    list->setSelected(index);
    // Copied, so the preview plays from the catalogue as it was when the box opened, even if a
    // later reload replaces the member.
    const QVector<QString> files = *c.files;
    connect(list, &RingtoneList::play, this, [files](int row) {
        if (row >= 0 && row < files.size())
            CommHander::getInstance()->playAudio(files.at(row));
    });

    auto *box = new CommCenterMessageBox(this);
    box->setContentWidget(list);
    // The tone is recognised by which member `chosen` points to. The Ok handler then rebuilds the
    // catalogue instead of keeping pointers taken now.
    const bool call = c.chosen == &m_callToneRing;
    connect(box, &CommMessageBox::okSignal, this, [this, call] {
        // m_chooserList is a QPointer and becomes null once the list is destroyed.
        if (!m_chooserList)
            return;
        // With no valid row, selectRingtone changes nothing, but the four current values are still
        // sent.
        const int row = m_chooserList->currentRow();
        selectRingtone(call ? callCatalogue() : pirCatalogue(), row);
        sendToneRing();
    });
    // The box is destroyed after Ok, Cancel and when the page is hidden under it.
    connect(box, &CommMessageBox::closeSignal, this, [] { CommHander::getInstance()->stopAudio(); });
    // Kept so chooser() and chooserList() report the open box; both pointers turn null when their
    // objects are destroyed.
    m_chooser = box;
    m_chooserList = list;
    box->show();
}

void SwRing::sendToneRing(bool awaited)
{
    // Worked clamps: a call time of 0 is sent as 10 and 45 as 30; a volume of 120 is sent as 100.
    // The values are copied, so edits after this call leave the request as it was.
    const int volume = qBound(0, m_volume, 100);
    const int callTime = qBound(kCallTimeMin, m_callTime, kCallTimeMax);
    const QString pir = m_pirToneRing;
    const QString call = m_callToneRing;
    auto send = [volume, pir, call, callTime] {
        CommMsgHander::getInstance()->sendSetToneRingReq(volume, pir, call, callTime);
    };
    // Awaited sends go through sendRequest under SET_TONE_RING_REQ; otherwise the request goes out
    // at once.
    if (awaited)
        sendRequest(SET_TONE_RING_REQ, send);
    else
        send();
}
