#ifndef SWQRFORM_H
#define SWQRFORM_H

#include "comm/CommWidget.h"
#include "comm/PictureLabel.h"

#include <QSize>
#include <QString>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The pairing page: the monitor's identity ("qrInfo" of the settings file, written by the
// controller) as a QR code for the phone app, a picture of where to scan in the app, a line of
// help, the identity as text and the "CE" mark on 868 MHz units. Built once by the home page;
// every show reads the identity again and redraws the code. Two app families: the cloud
// variant (marker file "/ztdisk/appType/tuyaFlag") has its own picture and help text and shows
// no serial line. The variant, the sizes and the mark are fixed when the page is built.
//
// Without an identity the page says so in text and draws no code at all: a code of the
// message would be taken by the app for a device identity.
class SwQrForm : public CommWidget
{
    Q_OBJECT
public:
    explicit SwQrForm(QWidget *parent = nullptr);

    void retranslateUi() override;

    // The text the code holds, empty when there is no identity.
    QString qrText() const { return m_qrText; }
    int qrSize() const { return m_qrSize; }
    bool isCloudVariant() const { return m_cloud; }
    QLabel *qrLabel() const { return m_lbQr; }
    QLabel *graphicLabel() const { return m_lbGraphic; }
    QLabel *serialLabel() const { return m_lbSnStr; }
    QLabel *helpLabel() const { return m_label; }
    QLabel *ceLabel() const { return m_lbCE; }

    // Shown in place of the serial number when the settings file holds none.
    static QString noSerialText();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLayout();
    void applyProfile();
    void setQrText(const QString &text);
    void updateQrCode();

    QLabel *m_lbCE = nullptr;
    QLabel *m_lbSnStr = nullptr;
    QLabel *m_lbQr = nullptr;
    PictureLabel *m_lbGraphic = nullptr;
    QLabel *m_label = nullptr;
    QVBoxLayout *m_verticalLayout = nullptr;
    int m_qrSize = 350;
    QSize m_graphicSize{300, 300};
    bool m_cloud = false;
    QString m_qrText;
};

#endif // SWQRFORM_H
