#ifndef UPGRADINGOVERLAY_H
#define UPGRADINGOVERLAY_H

#include <QDialog>
#include <QPointer>

class ProgramRunner;
struct ProgramResult;

// The screen shown while an update script runs: the dimmed screen with "升级中，请稍等..." in
// a white plate, modal, without a button. The script's success ends in a reboot, so nothing in
// the interface closes it then; a script that cannot start or ends with a non-zero status
// closes it (result Rejected with scriptFailed() true), so the screen never hangs on a failure.
// It covers the screen of the running profile.
class UpgradingOverlay : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kPlateWidth = 500;
    static constexpr int kPlateHeight = 300;

    explicit UpgradingOverlay(QWidget *parent = nullptr);
    // Closes the overlay when the script fails; a script that ends with 0 leaves it up.
    void watch(ProgramRunner *script);
    bool scriptFailed() const { return m_failed; }

private:
    void scriptEnded(const ProgramResult &result);

    bool m_failed = false;
};

#endif // UPGRADINGOVERLAY_H
