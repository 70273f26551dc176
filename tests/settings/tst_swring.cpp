// The ring-tone page on a catalogue of its own (two motion tones, two call tones, one with a
// path longer than the request's field) through the request-page harness: STR_TONE_RING byte
// for byte, the default choice at construction, the chooser (no play button on mute, previews,
// Ok then stop, Cancel only stop, stop on hiding and on back), values clamped to the sliders,
// paths cut at 128 bytes, tone names after a language change, the answers, and pictures.
#include "comm/CommCenterMessageBox.h"
#include "comm/CommSlider.h"
#include "comm/CommTopBar.h"
#include "settings/RingtoneList.h"
#include "settings/SwRing.h"
#include "support/LanguageAppDir.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/PayloadView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using Answer = RequestPageHarness::Answer;
using Case = RequestPageHarness::Case;

namespace {
// Drives the ring-tone page SwRing through the request-page harness, using a tone catalogue
// written into a temporary app dir. Each folder has an info.ini whose rt0, rt1 order matches
// m_pirFiles and m_callFiles. toneRing() rebuilds the STR_TONE_RING bytes the page must send, and
// takePlayed() separates the captured PLAY_AUDIO_REQ requests from the rest, so tests can check
// what was sent and in what order. kLongName is 154 bytes, so its full path exceeds the 128-byte
// field.
const QByteArray kLongName = QByteArray(150, 'l') + ".wav";

// Unchecked downcast, valid only for pages the tests built as SwRing.
SwRing *ringPage(CommRequestPage *page)
{
    return static_cast<SwRing *>(page);
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The request's field: the text's UTF-8 bytes, cut at 128, zero-filled.
QByteArray field(const QString &text)
{
    // For example, "No" gives 2 bytes and 126 zeros, while a 160-byte path keeps its first 128
    // bytes with no zero after them.
    return text.toUtf8().left(128).leftJustified(128, '\0', true);
}

// Byte 0 is the volume, bytes 1 to 128 the motion tone, 129 to 256 the call tone and 257 to 259
// zero, 260 bytes in all; the call time goes at offset 260, giving the 264 bytes that
// longPathCutAt128Bytes checks.
QByteArray toneRing(int volume, const QString &pir, const QString &call, int callTime)
{
    QByteArray b = char(volume) + field(pir) + field(call) + QByteArray(3, '\0');
    PayloadView::putI32(b, 260, callTime);
    return b;
}

// One captured PLAY_AUDIO_REQ: its first byte, which the tests expect as 1 for a preview and 0 for
// a stop, and the path bytes after it.
struct Played
{
    quint8 play;
    QByteArray path;
};
} // namespace

class TstSwRing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void screenshots();
    void otherProfile();

    void toneRequests_data();
    void toneRequests();
    void defaultChoiceAtConstruction();
    void storedTonesSendNothingAtConstruction();
    void muteRowHasNoPlayButton();
    void okSendsToneThenStop();
    void cancelOnlyStops();
    void hidingAndBackStop();
    void outOfRangeValuesClamped();
    void longPathCutAt128Bytes();
    void refusedChangeShowsStoredValues();
    void toneNamesFollowLanguage();

private:
    // Full path of the n-th catalogue tone as the page puts it in the request; n follows the rt
    // order in info.ini.
    QString pir(int n) const { return m_appDir.path() + QStringLiteral("/ringtone/pir/") + m_pirFiles.at(n); }
    QString call(int n) const { return m_appDir.path() + QStringLiteral("/ringtone/call/") + m_callFiles.at(n); }
    QByteArray settings(const QByteArray &toneRing) const;
    QByteArray storedSettings() const;
    SwRing *openPage();
    // Drains every captured request; requests other than play requests go to rest when it is given
    // and are dropped otherwise.
    QList<Played> takePlayed(QList<STR_MSG_DATA> *rest = nullptr);

    LanguageAppDir m_appDir;
    RequestPageHarness *m_h = nullptr;
    const QStringList m_pirFiles{QStringLiteral("pir_a.wav"), QStringLiteral("pir_b.wav")};
    const QStringList m_callFiles{QStringLiteral("call_a.wav"), QString::fromLatin1(kLongName)};
};

// The motion rt1 name carries markup, so the tests can check that names are shown as plain text,
// and the call rt1 entry uses kLongName for the 128-byte cut. The harness is built only after the
// catalogue and version line are in place.
void TstSwRing::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    for (const char *qm : {"ts_en_US.qm", "ts_zh_CN.qm"})
        QVERIFY(m_appDir.copyCatalogue(QLatin1String(qm)));
    QVERIFY(writeFile(m_appDir.filePath(QStringLiteral("ringtone/pir/info.ini")),
                      "[rt0]\nfile=pir_a.wav\nen_US=Chime\nzh_CN=\xe9\xa3\x8e\xe9\x93\x83\n"
                      "[rt1]\nfile=pir_b.wav\nen_US=<b>Beep</b>\nzh_CN=\xe8\x9c\x82\xe9\xb8\xa3\n"));
    QVERIFY(writeFile(m_appDir.filePath(QStringLiteral("ringtone/call/info.ini")),
                      "[rt0]\nfile=call_a.wav\nen_US=Ding dong\nzh_CN=\xe5\x8f\xae\xe5\x92\x9a\n"
                      "[rt1]\nfile=" + kLongName + "\nen_US=Long\nzh_CN=\xe9\x95\xbf\n"));
    QVERIFY(m_appDir.install("ZT_IM_UI_T100_V2.1\n"));
    m_h = new RequestPageHarness(storedSettings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    // The languages of the version line, so that the tone names can follow a change.
    CommHander::getInstance()->registerLanguages(QApplication::font().family());
}

void TstSwRing::cleanupTestCase()
{
    delete m_h;
    CommHander::setAppDir(QString());
}

QByteArray TstSwRing::settings(const QByteArray &toneRing) const
{
    return RequestPageHarness::deviceSettings("[ToneRing]\n" + toneRing);
}

// Volume 70, call time 20 and the first tone of each list: the stored state most tests start from,
// under which construction sends nothing.
QByteArray TstSwRing::storedSettings() const
{
    return settings("Volume=70\ncallTime=20\npirToneRing=" + pir(0).toUtf8() + "\ncallToneRing=" + call(0).toUtf8()
                    + "\n");
}

// Discards the requests sent while opening, so callers see only those caused by their own actions.
SwRing *TstSwRing::openPage()
{
    auto *page = ringPage(m_h->open(new SwRing(m_h->stack())));
    m_h->takeSent();
    return page;
}

// The payload is read as len raw bytes: byte 0 is the play flag and the rest is the path.
QList<Played> TstSwRing::takePlayed(QList<STR_MSG_DATA> *rest)
{
    QList<Played> played;
    for (const STR_MSG_DATA &m : m_h->takeRequests()) {
        if (m.cmd == PLAY_AUDIO_REQ) {
            const QByteArray p(reinterpret_cast<const char *>(m.data), int(m.len));
            played.append({quint8(p.at(0)), p.mid(1)});
        } else if (rest) {
            rest->append(m);
        }
    }
    return played;
}

// Outside profile 1, reruns only screenshots in a profile-1 child and fails with the child's log
// on a nonzero exit.
void TstSwRing::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

// Labels number tones by their chooser row, where row 0 is Mute, so the first tone reads "1
// Chime". Cancel closes the chooser with a stop request, which takeSent() clears so it does not
// reach the next test.
void TstSwRing::screenshots()
{
    QVERIFY(m_h->writeSettings(storedSettings()));
    const int profile = CommHander::getInstance()->m_screenType;
    // In English words, as the program shows them.
    CommHander::getInstance()->loadLanguage(0);
    SwRing *page = openPage();
    QCOMPARE(page->pirRingtoneLabel()->text(), QStringLiteral("1 Chime"));
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("swring-profile%1.png").arg(profile)));
    page->callRingtoneSlot();
    QVERIFY(page->chooser());
    page->chooserList()->setCurrentCell(2, 0);
    QCoreApplication::processEvents();
    QVERIFY(ProfileRunner::saveScreenshot(page->chooser()->grab().toImage(),
                                          QStringLiteral("swring-chooser-profile%1.png").arg(profile)));
    QTest::mouseClick(page->chooser()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!page->chooser());
    m_h->takeSent();
}

// Two cases times five answers give ten rows named "case: answer". The volume case sets the slider
// to 0 and emits endValueChanged itself, so the expected request carries volume 0 with the stored
// tones and call time 20.
void TstSwRing::toneRequests_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<Answer>("answer");
    const QByteArray sent = toneRing(0, pir(0), call(0), 20);
    const Case volume{QStringLiteral("SwRing volume 0"),
                      [](QWidget *parent) { return new SwRing(parent); },
                      -1,
                      [](CommRequestPage *page) {
                          CommSlider *slider = ringPage(page)->volumeSlider();
                          slider->setValue(0);
                          emit slider->endValueChanged(0);
                      },
                      SET_TONE_RING_REQ,
                      sent,
                      SET_TONE_RING_RESP,
                      264,
                      QStringLiteral("Set successfully!"),
                      QStringLiteral("Set failed!"),
                      QString()};
    // Releasing the call-time slider at its stored 20 still sends a request, this time with every
    // stored value, volume 70 included.
    Case unmoved = volume;
    unmoved.page = QStringLiteral("SwRing call time released unmoved");
    unmoved.act = [](CommRequestPage *page) { emit ringPage(page)->callTimeSlider()->endValueChanged(20); };
    unmoved.request = toneRing(70, pir(0), call(0), 20);
    const struct
    {
        const char *name;
        Answer answer;
    } answers[] = {{"success", RequestPageHarness::Success},
                   {"failure", RequestPageHarness::Failure},
                   {"another setting's answer gives no toast", RequestPageHarness::OtherCommand},
                   {"short reply dropped", RequestPageHarness::Short},
                   {"no reply: nothing shown, no count", RequestPageHarness::Timeout}};
    for (const Case &c : {volume, unmoved}) {
        for (const auto &a : answers)
            QTest::newRow(qPrintable(c.page + QStringLiteral(": ") + QLatin1String(a.name))) << c << a.answer;
    }
}

// Each row starts again from the stored settings; an empty string from check() means the case
// passed.
void TstSwRing::toneRequests()
{
    QFETCH(Case, c);
    QFETCH(Answer, answer);
    QVERIFY(m_h->writeSettings(storedSettings()));
    QCOMPARE(m_h->check(c, answer), QString());
}

// With no tone paths stored, constructing the page alone sends SET_TONE_RING_REQ choosing the
// first tone of each list, with the stored volume 55 and call time 25. The page is never opened,
// and its answer must give no toast.
void TstSwRing::defaultChoiceAtConstruction()
{
    QVERIFY(m_h->writeSettings(settings("Volume=55\ncallTime=25\n")));
    m_h->takeSent();
    auto *page = new SwRing(m_h->stack());
    QCOMPARE(m_h->takeRequest(SET_TONE_RING_REQ), toneRing(55, pir(0), call(0), 25));
    QCOMPARE(page->pirRingtoneLabel()->text(), QStringLiteral("1 Chime"));
    QCOMPARE(page->callRingtoneLabel()->text(), QStringLiteral("1 Ding dong"));
    // Built hidden: its answer gives no toast.
    m_h->deliver(SET_TONE_RING_RESP, RequestPageHarness::reply(SET_TONE_RING_REQ, toneRing(55, pir(0), call(0), 25)));
    QCOMPARE(RequestPageHarness::toast(page), QString());
    delete page;
}

// With both tones stored, construction must send nothing at all.
void TstSwRing::storedTonesSendNothingAtConstruction()
{
    QVERIFY(m_h->writeSettings(storedSettings()));
    m_h->takeSent();
    auto *page = new SwRing(m_h->stack());
    QCOMPARE(m_h->takeSent().size(), 0);
    delete page;
}

// The chooser lists Mute and the two motion tones, with row 1 checked for the stored pir_a.wav.
void TstSwRing::muteRowHasNoPlayButton()
{
    QVERIFY(m_h->writeSettings(storedSettings()));
    SwRing *page = openPage();
    page->pirRingtoneSlot();
    RingtoneList *list = page->chooserList();
    QVERIFY(list);
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->checkedRow(), 1);
    QVERIFY(list->playButton(1));
    // Tapping the mute row moves the highlight without a play button.
    list->setCurrentCell(0, 0);
    QVERIFY(!list->playButton(0));
    QVERIFY(!list->playButton(1));
    QCOMPARE(list->nameLabel(0)->styleSheet(), list->selectedStyle());
    QCOMPARE(list->nameLabel(1)->styleSheet(), list->normalStyle());
    // A name from the catalogue is shown as it stands.
    QCOMPARE(list->nameLabel(2)->text(), QStringLiteral("2 <b>Beep</b>"));
    QCOMPARE(list->nameLabel(2)->textFormat(), Qt::PlainText);

    // Ok on Mute sends one SET_TONE_RING_REQ whose motion field holds the text No, plus one stop
    // request, and the label then reads "0 Mute".
    QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!page->chooser());
    QList<STR_MSG_DATA> rest;
    const QList<Played> played = takePlayed(&rest);
    QCOMPARE(rest.size(), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(rest.first().data), int(rest.first().len)),
             toneRing(70, QStringLiteral("No"), call(0), 20));
    QCOMPARE(played.size(), 1);
    QCOMPARE(int(played.first().play), 0);
    QCOMPARE(page->pirRingtoneLabel()->text(), QStringLiteral("0 Mute"));
}

// Previewing row 2 plays pir_b.wav with its path zero-filled to 128 bytes. Ok then sends the new
// setting first and the stop second; the stop is 129 zero bytes, a 0 flag followed by an empty
// path.
void TstSwRing::okSendsToneThenStop()
{
    QVERIFY(m_h->writeSettings(storedSettings()));
    SwRing *page = openPage();
    page->pirRingtoneSlot();
    RingtoneList *list = page->chooserList();
    list->setCurrentCell(2, 0);
    QTest::mouseClick(qobject_cast<QPushButton *>(list->playButton(2)->findChild<QPushButton *>()), Qt::LeftButton);
    QList<Played> played = takePlayed();
    QCOMPARE(played.size(), 1);
    QCOMPARE(int(played.first().play), 1);
    QCOMPARE(played.first().path, field(pir(1)));

    QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!page->chooser());
    const QList<STR_MSG_DATA> sent = m_h->takeRequests();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).cmd, SET_TONE_RING_REQ);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sent.at(0).data), int(sent.at(0).len)),
             toneRing(70, pir(1), call(0), 20));
    QCOMPARE(sent.at(1).cmd, PLAY_AUDIO_REQ);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sent.at(1).data), int(sent.at(1).len)), QByteArray(129, '\0'));
}

// Cancel sends only a stop, never a setting, and the label keeps the stored tone.
void TstSwRing::cancelOnlyStops()
{
    QVERIFY(m_h->writeSettings(storedSettings()));
    SwRing *page = openPage();
    page->callRingtoneSlot();
    page->chooserList()->setCurrentCell(2, 0);
    QTest::mouseClick(page->chooser()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!page->chooser());
    QList<STR_MSG_DATA> rest;
    const QList<Played> played = takePlayed(&rest);
    QCOMPARE(rest.size(), 0);
    QCOMPARE(played.size(), 1);
    QCOMPARE(int(played.first().play), 0);
    QCOMPARE(page->callRingtoneLabel()->text(), QStringLiteral("1 Ding dong"));
}

// Leaving the page closes the open chooser with one stop. After reopening, the back signal sends a
// stop again even though no chooser is open.
void TstSwRing::hidingAndBackStop()
{
    QVERIFY(m_h->writeSettings(storedSettings()));
    SwRing *page = openPage();
    page->callRingtoneSlot();
    QVERIFY(page->chooser());
    m_h->leave();
    QTRY_VERIFY(!page->chooser());
    QList<STR_MSG_DATA> rest;
    QList<Played> played = takePlayed(&rest);
    QCOMPARE(rest.size(), 0);
    QCOMPARE(played.size(), 1);
    QCOMPARE(int(played.first().play), 0);

    // Reopening sends requests of its own; they are cleared so that only the back signal's stop is
    // counted.
    m_h->open(page);
    m_h->takeSent();
    emit page->topBar()->backSignal();
    played = takePlayed(&rest);
    QCOMPARE(played.size(), 1);
    QCOMPARE(int(played.first().play), 0);
}

void TstSwRing::outOfRangeValuesClamped()
{
    // A missing call time reads 0; a volume above the slider's range.
    QVERIFY(m_h->writeSettings(settings("Volume=150\npirToneRing=" + pir(0).toUtf8() + "\ncallToneRing="
                                        + call(0).toUtf8() + "\n")));
    SwRing *page = openPage();
    // The sliders clamp what was read, so call time 0 shows as 10 and volume 150 as 100. The
    // request sent after choosing a tone carries these clamped values, not the stored ones.
    QCOMPARE(page->callTimeSlider()->value(), 10);
    QCOMPARE(page->volumeSlider()->value(), 100);
    page->pirRingtoneSlot();
    page->chooserList()->setCurrentCell(2, 0);
    QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!page->chooser());
    QCOMPARE(m_h->takeRequest(SET_TONE_RING_REQ), toneRing(100, pir(1), call(0), 10));
}

void TstSwRing::longPathCutAt128Bytes()
{
    QVERIFY(m_h->writeSettings(storedSettings()));
    SwRing *page = openPage();
    // The catalogue path must exceed the field for the cut to be tested at all.
    QVERIFY(call(1).toUtf8().size() > 128);
    page->callRingtoneSlot();
    RingtoneList *list = page->chooserList();
    list->setCurrentCell(2, 0);
    QTest::mouseClick(list->playButton(2)->findChild<QPushButton *>(), Qt::LeftButton);
    QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!page->chooser());
    QList<STR_MSG_DATA> rest;
    const QList<Played> played = takePlayed(&rest);
    // The preview path is the call path's first 128 bytes with no zero after them.
    QCOMPARE(played.first().path, call(1).toUtf8().left(128));
    QCOMPARE(rest.size(), 1);
    const QByteArray request(reinterpret_cast<const char *>(rest.first().data), int(rest.first().len));
    QCOMPARE(request.size(), 264);
    // The field is full, without a terminating zero; the call time follows at 260.
    QCOMPARE(request.mid(129, 128), call(1).toUtf8().left(128));
    QCOMPARE(request.mid(257, 3), QByteArray(3, '\0'));
    QCOMPARE(PayloadView(request).i32(260), 20);
}

// Ok on Mute changes the label at once. A reply built with 1 as its last argument brings the
// failure toast and puts the label back to the stored call tone.
void TstSwRing::refusedChangeShowsStoredValues()
{
    QVERIFY(m_h->writeSettings(storedSettings()));
    SwRing *page = openPage();
    page->callRingtoneSlot();
    page->chooserList()->setCurrentCell(0, 0);
    QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!page->chooser());
    QCOMPARE(page->callRingtoneLabel()->text(), QStringLiteral("0 Mute"));
    const QByteArray request = m_h->takeRequest(SET_TONE_RING_REQ);
    m_h->deliver(SET_TONE_RING_RESP, RequestPageHarness::reply(SET_TONE_RING_REQ, request, 1));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Set failed!"));
    QCOMPARE(page->callRingtoneLabel()->text(), QStringLiteral("1 Ding dong"));
}

// Loading language 1 renames both labels from the zh_CN entries while keeping the "1 " row prefix;
// QTRY waits for the update. Loading language 0 restores the English name, and neither change
// sends a request.
void TstSwRing::toneNamesFollowLanguage()
{
    QVERIFY(m_h->writeSettings(storedSettings()));
    SwRing *page = openPage();
    CommHander *hander = CommHander::getInstance();
    hander->loadLanguage(1);
    QTRY_COMPARE(page->pirRingtoneLabel()->text(), QStringLiteral("1 ") + QString::fromUtf8("\xe9\xa3\x8e\xe9\x93\x83"));
    QCOMPARE(page->callRingtoneLabel()->text(), QStringLiteral("1 ") + QString::fromUtf8("\xe5\x8f\xae\xe5\x92\x9a"));
    hander->loadLanguage(0);
    QTRY_COMPARE(page->pirRingtoneLabel()->text(), QStringLiteral("1 Chime"));
    QCOMPARE(m_h->takeRequests().size(), 0);
}

QTEST_MAIN(TstSwRing)
#include "tst_swring.moc"
