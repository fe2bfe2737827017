#include "sessions/scales/scale_frames.h"

#include "sessions/data_sets.h"

TfrqrsScaleRW::TfrqrsScaleRW(QWidget *parent) : TfrZyDBRWGrid(parent, "Scale")
{
    SetDataSet(dmqrsDataSets->xqcSca_Scale);
    SetColumns({{"sScaDesc", "Descrizione"}});
    DetailPage().Text("xdesScaDesc", "Descrizione", "sScaDesc");
}

TfrqrsScaleRO::TfrqrsScaleRO(QWidget *parent) : TfrZyDBROGrid(parent, "Scale")
{
    SetDataSet(dmqrsDataSets->xqcScaleRO);
    SetColumns({{"sScaDesc", "Descrizione", 400}});
}

TfrqrsScale::TfrqrsScale(QWidget *parent) : TfrZyDBROGrid(parent, "Scale")
{
    SetDataSet(new TZyQueryCollection(this, "xqcScale", scalesSql));
    SetColumns({{"sScaDesc", "Descrizione"}});
}
