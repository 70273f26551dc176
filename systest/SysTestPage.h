#ifndef SYSTESTPAGE_H
#define SYSTESTPAGE_H

#include <QList>
#include <QPointer>
#include <QWidget>

class CommMessageLabel;
class QGridLayout;
class QLabel;

// The base of the eight pages of the system-test menu. They are plain widgets in the menu's
// page stack (the menu carries the title and the back button and takes the controller's
// replies), built once with the menu, each with fixed Chinese texts that are not translated:
// retranslateUi sets them again when the menu is re-translated.
//
// The common layout: a grid aligned to the top and centred, spacing 20, with a red instruction
// line in row 0 and rows of caption and value below it. Pages that answer a press with a toast
// use the page's own (showMessage).
class SysTestPage : public QWidget
{
    Q_OBJECT
public:
    explicit SysTestPage(QWidget *parent = nullptr);

    // Sets the page's fixed texts.
    virtual void retranslateUi() = 0;

    QLabel *instructionLabel() const { return m_instruction; }
    const QList<QLabel *> &captionLabels() const { return m_captions; }
    const QList<QLabel *> &valueLabels() const { return m_values; }

    // The page's own toast over the whole page; a toast still shown fades out in 500 ms first.
    void showMessage(const QString &text, int fontPx, int fadeInMs, int showMs, int fadeOutMs);
    void hideMessage(int fadeOutMs);
    CommMessageLabel *message() const;

protected:
    // The style of the pages' action buttons, red while the action they started runs.
    static constexpr char kBlueButton[] =
        "QPushButton{background-color:blue;color:white;padding:10px 25px}";
    static constexpr char kRedButton[] =
        "QPushButton{background-color:red;color:white;padding:10px 25px}";

    // The grid with the instruction in row 0 across `span` columns (once, from the constructor).
    QGridLayout *buildGrid(int span);
    // A caption in column 0 and a value starting as `initial` in column 1 of `row`. Values show
    // plain text: they may come from the SD card.
    QLabel *addValueRow(int row, const QString &initial);
    QGridLayout *grid() const { return m_grid; }

private:
    QGridLayout *m_grid = nullptr;
    QLabel *m_instruction = nullptr;
    QList<QLabel *> m_captions;
    QList<QLabel *> m_values;
    QPointer<CommMessageLabel> m_message;
};

#endif // SYSTESTPAGE_H
