#include "tests/support/registry_filter.h"

void ChooseWholeCategory(Clerk &clerk, const QString &category)
{
    clerk.Select("grCAG", category);
    clerk.Click("buNext");
    clerk.Click("Nessuna condizione   (ammesso l'inserimento di nuovi soggetti)");
    // The steps that follow depend on the category; none of them needs an answer.
    for (int step = 0; step < 10 && !clerk.IsEnabled("buApply"); ++step)
        clerk.Click("buNext");
    clerk.Click("buApply");
}
