#pragma once

#include "platform/forms/ordered_grid.h"

/// Lists and edits the subjects of a study plan, in their teaching order.
class TfrqrlPianiMaterie : public TfrZyOrdGrid
{
public:
    explicit TfrqrlPianiMaterie(QWidget *parent);

protected:
    void xacDeleteExecute() override;
    void grFrameDrawColumnCell(GridCell &cell) override;

private:
    void BuildDetailPage();
    void acReorderExecute();
};
