#include "registry/details/detail_frame.h"

SubjectDetailFrame::SubjectDetailFrame(QWidget *parent, const std::type_info &frameClass, const QString &hint,
                                       Collection collection)
    : TfrZyDBRWGridAna(parent, hint, TfmAnaBase::Containing(parent, frameClass).dmModAnaDB->*collection),
      registry(TfmAnaBase::Containing(parent, frameClass)), db(*registry.dmModAnaDB)
{
}
