#include "MApplication.h"
#include "comm/CommWidget.h"
#include "devices/VideoViewForm.h"
#include "support/HomeShell.h"
#include "support/LiveViewFixture.h"
#include "support/ProfileRunner.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>

#include <memory>

// Texts from outside (the settings file here: device names, the device type, the QR text) are
// put on screen as they are: no label that shows one may read it as markup. Every page of the
// normal interface is shown in turn, in both screen profiles, with those texts set to markup.
namespace {
const char kImage[] = "/data/shown-as-picture.png";

QByteArray markupName(int dev)
{
    if (dev == 0)
        return QByteArray("<img src=\"") + kImage + "\">Door";
    return "<b>Dev" + QByteArray::number(dev) + "</b>";
}

QByteArray markupSettings()
{
    QByteArray ini = LiveViewFixture::defaultSettings();
    const char *names[] = {"Front door", "Garden", "Garage", "Back door"};
    for (int i = 0; i < 4; ++i)
        ini.replace("szCamName=" + QByteArray(names[i]) + "\n", "szCamName=" + markupName(i) + "\n");
    ini += "[Version]\nqrInfo=<b>QR</b>\ndevType=<i>Type</i>\n";
    return ini;
}

// A label that would interpret its text as markup.
bool interprets(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

QString describe(const QWidget *w)
{
    QStringList chain;
    for (; w; w = w->parentWidget())
        chain << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + w->objectName();
    return chain.join(QStringLiteral(" < "));
}

// Every label now showing outside markup that would interpret it.
QStringList interpretingLabels()
{
    QStringList found;
    for (QWidget *w : QApplication::allWidgets()) {
        auto *label = qobject_cast<QLabel *>(w);
        if (label && label->text().contains(QLatin1Char('<')) && interprets(label))
            found << label->text() + QStringLiteral(" in ") + describe(label);
    }
    return found;
}

VideoViewForm *liveView()
{
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *page = qobject_cast<VideoViewForm *>(w))
            return page;
    }
    return nullptr;
}
} // namespace

class TstPlainText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPageShowsMarkupAsText();
    void liveViewShowsTheNameAsWritten();
    void otherProfile();

private:
    std::unique_ptr<HomeShell> m_shell;
};

void TstPlainText::initTestCase()
{
    HomeShell::Options options;
    options.profile = ProfileRunner::profile();
    options.settings = markupSettings();
    options.files.insert(QLatin1String(kImage), QByteArray("not read"));
    m_shell = std::make_unique<HomeShell>(options);
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));
}

void TstPlainText::everyPageShowsMarkupAsText()
{
    // Each page of both stacks shown in turn (its show loads its texts).
    const QList<QStackedWidget *> stacks{GlobalStackedWidget::getInstance(), FullScreenWidget::getInstance()};
    for (QStackedWidget *stack : stacks) {
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QStringList found = interpretingLabels();
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        }
        stack->setCurrentIndex(0);
    }
    // Pages not in a stack yet (dialogs and pop-ups built at start-up), shown once.
    for (QWidget *w : QApplication::allWidgets()) {
        if (qobject_cast<CommWidget *>(w) && w->isWindow() && !w->isVisible()) {
            w->show();
            w->hide();
        }
    }
    QStringList found = interpretingLabels();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TstPlainText::liveViewShowsTheNameAsWritten()
{
    VideoViewForm *page = liveView();
    QVERIFY(page);
    for (int dev = 0; dev < 4; ++dev) {
        page->initChannelList();
        page->setChannelInfo(0, dev, 1, 1, 0);
        FullScreenWidget::pushWidget(page);
        QCoreApplication::processEvents();
        const QString name = QString::fromUtf8(markupName(dev));
        QLabel *title = nullptr;
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (label->isVisibleTo(page) && label->text().startsWith(name))
                title = label;
        }
        QVERIFY2(title, qPrintable(name));
        QCOMPARE(title->textFormat(), Qt::PlainText);
        // The characters take the room of the characters, not of a picture or bold text.
        QCOMPARE(title->sizeHint().width() >= title->fontMetrics().horizontalAdvance(name), true);
        FullScreenWidget::popToRootWidget();
    }
}

void TstPlainText::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstPlainText test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plaintext.moc"
