// A UI version beginning with "TQ00" registers English and Chinese only; on screen profile 1
// the interface font is fitted to 17 pt / 29 px. The link threads are not started: requests
// are taken straight off the send list.
#include "support/LanguageAppDir.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// Test slots run in the order declared, and all three share the one handler that initTestCase
// fetches.
class TstCommLanguageTwo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void twoLanguagesRegistered();
    void savedChineseAppliedWithoutRequest();
    void unregisteredLanguageFallsBackToEnglish();

private:
    // The language ids of the SET_LANGUAGE_REQ records on the send list (the list is emptied).
    QList<int> takeLanguageRequests();

    TestRoot *m_root = nullptr;
    LanguageAppDir m_appDir;
    QString m_family;
    CommHander *m_hander = nullptr;
};

// The catalogues and the "TQ00" version file are installed before CommHander::getInstance(1) is
// first called. Claiming IPC keys 14 and 15 on /tmp/ui_cmd must succeed, or the whole case stops.
void TstCommLanguageTwo::initTestCase()
{
    m_root = new TestRoot;
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));

    QVERIFY(m_appDir.isValid());
    for (const char *lang : {"en_US", "zh_CN"})
        QVERIFY(m_appDir.copyCatalogue(QStringLiteral("ts_%1.qm").arg(QLatin1String(lang))));
    QVERIFY(m_appDir.install("ZT_IM_UI_TQ00_V1.0.2\n"));

    m_family = LanguageAppDir::loadInterfaceFont();
    QVERIFY(!m_family.isEmpty());

    m_hander = CommHander::getInstance(1);
    // Throws away any SET_LANGUAGE_REQ queued while the handler was set up, so each case sees only
    // its own requests.
    takeLanguageRequests();
}

void TstCommLanguageTwo::cleanupTestCase()
{
    // Clears the application directory set up for this test before the root is deleted.
    CommHander::setAppDir(QString());
    delete m_root;
}

// Empties the send list, keeping only language requests. A record whose length is not 1 gives -1
// instead of its first byte, so a malformed request cannot pass as a valid id.
QList<int> TstCommLanguageTwo::takeLanguageRequests()
{
    QList<int> ids;
    for (const STR_MSG_DATA &rec : SentFrames::takeQueued()) {
        if (rec.cmd == SET_LANGUAGE_REQ)
            ids.append(rec.len == 1 ? rec.data[0] : -1);
    }
    return ids;
}

void TstCommLanguageTwo::twoLanguagesRegistered()
{
    QCOMPARE(CommHander::getUiVersion().left(4), QStringLiteral("TQ00"));
    // Both registered languages get the same interface font. Ids 2 to 13 must not resolve, because
    // only English (0) and Chinese (1) are registered for this version.
    m_hander->registerLanguages(m_family);
    QCOMPARE(m_hander->getLanguageNameList(), (QStringList{QStringLiteral("English"), QString::fromUtf8("中文")}));
    QCOMPARE(m_hander->getLanguageFontList(), (QStringList{m_family, m_family}));
    for (int id = 2; id <= 13; ++id)
        QVERIFY2(!m_hander->findLanguage(id), qPrintable(QString::number(id)));
}

void TstCommLanguageTwo::savedChineseAppliedWithoutRequest()
{
    QSignalSpy fonts(m_hander, &CommHander::fontChangeSignal);
    // Applying the saved language must change translation and font, emit fontChangeSignal once,
    // and queue no SET_LANGUAGE_REQ.
    m_hander->loadLanguage(1);

    QCOMPARE(takeLanguageRequests(), QList<int>());
    QCOMPARE(m_hander->getLanguage(), 1);
    QCOMPARE(m_hander->getLanguageIndex(), 1);
    QCOMPARE(QCoreApplication::translate("MainForm", "SystemSettings"), QString::fromUtf8("系统设置"));
    QCOMPARE(fonts.count(), 1);
    QCOMPARE(m_hander->m_font.family(), m_family);
    // The expected size comes from fitFontSize with the same 17 pt / 29 px limits, not from a
    // fixed number, so it follows the metrics of whatever font was loaded.
    QCOMPARE(m_hander->m_font.pointSize(), CommHander::fitFontSize(QFont(m_family), 17, 29).pointSize());
    QCOMPARE(QApplication::font(), m_hander->m_font);
}

void TstCommLanguageTwo::unregisteredLanguageFallsBackToEnglish()
{
    // The request still carries id 3, but the handler settles on language 0 and the English
    // catalogue.
    m_hander->setLanguage(3);  // Japanese exists only in the full set
    QCOMPARE(takeLanguageRequests(), QList<int>{3});
    QCOMPARE(m_hander->getLanguage(), 0);
    QCOMPARE(m_hander->getLanguageName(), QStringLiteral("English"));
    QCOMPARE(QCoreApplication::translate("MainForm", "SystemSettings"), QStringLiteral("System Settings")); // the English catalogue

    // Index 1 of the two-entry list is Chinese, so the queued request carries id 1.
    m_hander->setLanguageByIndex(1);
    QCOMPARE(takeLanguageRequests(), QList<int>{1});
    QCOMPARE(m_hander->getLanguageName(), QString::fromUtf8("中文"));
}

QTEST_MAIN(TstCommLanguageTwo)
#include "tst_commlanguagetwo.moc"
