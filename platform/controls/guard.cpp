#include "platform/controls/guard.h"

#include "platform/controls/messages.h"
#include "platform/db/errors.h"

#include <QApplication>
#include <QTimer>

bool Guarded(const std::function<void()> &work)
{
    std::exception_ptr error;
    try {
        work();
        return true;
    } catch (...) {
        error = std::current_exception();
    }
    ShowError(error);
    return false;
}

void ShowError(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort &) {
        return;
    } catch (const EZyInternalError &fault) {
        ShowMessageBox({.text = fault.Message(), .icon = QMessageBox::Critical, .detail = fault.Detail()});
    } catch (const EZyException &refusal) {
        ShowMessageBox({.text = refusal.Message(), .icon = QMessageBox::Warning, .detail = refusal.Detail()});
    } catch (const std::exception &other) {
        ShowMessageBox({.text = "Errore imprevisto.", .icon = QMessageBox::Critical, .detail = other.what()});
    } catch (...) {
        ShowMessageBox({.text = "Errore imprevisto.", .icon = QMessageBox::Critical});
    }
}

void ShowErrorLater(const std::exception_ptr &error)
{
    QTimer::singleShot(0, qApp, [error] { ShowError(error); });
}
