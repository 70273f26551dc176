#ifndef HOMESCREENCHECK_H
#define HOMESCREENCHECK_H

#include <QObject>

#include <memory>

class HomeShell;

// The home screen's layout for one screen profile (the profile is fixed per process, so each
// profile has its own test program deriving from this class): sizes, the background shown
// unscaled from its top-left corner, and the pictures home-profileN.png, home-battery-profileN.png,
// home-countdown-profileN.png and the home screen in English, German and Chinese.
class HomeScreenCheck : public QObject
{
    Q_OBJECT
public:
    explicit HomeScreenCheck(int profile);
    ~HomeScreenCheck() override;

private slots:
    void initTestCase();
    void geometry();
    void backgroundShownUnscaled();
    void screenshots();
    void centreColumnCentred_data();
    void centreColumnCentred();

private:
    const int m_profile;
    std::unique_ptr<HomeShell> m_shell;
};

#endif // HOMESCREENCHECK_H
