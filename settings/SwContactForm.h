#ifndef SWCONTACTFORM_H
#define SWCONTACTFORM_H

#include "comm/CommWidget.h"
#include "comm/PictureLabel.h"

class QLabel;
class QVBoxLayout;

// The "Contact us" page of the system settings: two lines of invitation, the customer-service
// e-mail address beside its icon, and the maker's website as a QR code with its text beneath.
// Address and website are the first two lines of the device's contact file, read once when the
// page is built; without a website the code says "No official website found!". The page talks
// to nobody.
class SwContactForm : public CommWidget
{
    Q_OBJECT
public:
    static constexpr const char *kNoWebsite = "No official website found!";

    explicit SwContactForm(QWidget *parent = nullptr);

    // Encodes `text` (or, when empty, the no-website sentence) into the QR label.
    void setQrText(const QString &text);
    void updateQrCode();
    void retranslateUi() override;

    QString qrText() const { return m_qrText; }
    int qrSize() const { return m_qrSize; }
    QLabel *qrLabel() const { return m_qr; }
    QLabel *emailLabel() const { return m_email; }
    QLabel *websiteLabel() const { return m_website; }
    QLabel *iconLabel() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildContent();

    int m_qrSize = 350;
    QString m_qrText;
    QString m_emailText;
    QString m_websiteText;
    QLabel *m_welcome = nullptr;
    QLabel *m_tutorial = nullptr;
    PictureLabel *m_icon = nullptr;
    QLabel *m_email = nullptr;
    QLabel *m_qr = nullptr;
    QLabel *m_website = nullptr;
    QVBoxLayout *m_qrColumn = nullptr;
};

#endif // SWCONTACTFORM_H
