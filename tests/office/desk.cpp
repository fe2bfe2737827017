#include "tests/office/desk.h"
#include "tests/support/registry_filter.h"

#include "host/work_context.h"
#include "platform/forms/data_frames.h"

namespace {

std::unique_ptr<MainWindow> OpenMainWindow()
{
    RestoreContext();
    auto window = std::make_unique<MainWindow>();
    window->show();
    return window;
}

TZyQueryCollection &Subjects(Clerk &clerk)
{
    return *clerk.Find<TfrZyDB>("frAnaSubject").DataSet();
}

} // namespace

Desk::Desk(const ConnectionSettings &login) : connection(login), window(OpenMainWindow()) {}

void Desk::OpenRegistry(const QString &category)
{
    clerk.Expect("Impostazione filtro").Then([&] { ChooseWholeCategory(clerk, category); });
    clerk.Open("Dati anagrafici");
}

void Desk::GoTo(int subject)
{
    if (!Subjects(clerk).Locate({{"iAnaId", subject}}))
        throw std::runtime_error("the registry does not list subject " + std::to_string(subject));
    clerk.Settle();
}

int Desk::CurrentSubject()
{
    return Subjects(clerk).AsInteger("iAnaId");
}

void Desk::Enter(const QString &frame)
{
    clerk.Focus(frame);
    clerk.Find<TfrZyVuoto>(frame).FocusFirstControl();
}

void Desk::Start(const QString &frame, const QStringList &fields)
{
    clerk.Trigger(frame + "/xacInsert");
    for (const QString &text : fields) {
        clerk.TypeHere(text);
        clerk.Key("Tab");
    }
}

void Desk::StartSubject(const QString &surname, const QString &name, const QString &title, const QString &profession)
{
    Start("frAnaSubject", {surname, name, "01022001"});
    clerk.Type("xdlTsd", title);
    clerk.Type("xdlPrf", profession);
}

void Desk::Delete()
{
    clerk.Expect("Confermi la cancellazione").Press("Sì");
    clerk.Trigger("xacDelete");
}
