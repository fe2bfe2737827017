#include "tests/registry/registry_test.h"

#include "host/commands/registry.h"

RegistryTest::RegistryTest()
{
    ConfigureRegistry(activations);
}

void RegistryTest::OpenWith(const std::function<void()> &steps)
{
    clerk.Expect("Impostazione filtro").Then(steps);
    clerk.Open("Dati anagrafici");
}

void RegistryTest::OpenAll(TAnaFilterCAG category)
{
    OpenWith([&] {
        Begin(category, false);
        Apply();
    });
}

void RegistryTest::OpenOn(TAnaFilterCAG category, int subject)
{
    OpenAll(category);
    GoTo(subject);
}

void RegistryTest::GoTo(int subject)
{
    if (!Data().xqcAnaBase->Locate({{"iAnaId", subject}}))
        throw std::runtime_error("the window does not list subject " + std::to_string(subject));
    clerk.Settle();
}

void RegistryTest::Begin(TAnaFilterCAG category, bool withConditions)
{
    const auto nameSql = "SELECT sCagLDescZyros FROM TCag_AnaCateg WHERE iCagId = :iCagId";
    clerk.Select("grCAG", Stored(nameSql, {{"iCagId", int{category}}}).toString());
    clerk.Click("buNext");
    if (!withConditions)
        clerk.Click("Nessuna condizione   (ammesso l'inserimento di nuovi soggetti)");
    clerk.Click("buNext");
}

void RegistryTest::Apply()
{
    while (!clerk.IsEnabled("buApply"))
        clerk.Click("buNext");
    clerk.Click("buApply");
}
