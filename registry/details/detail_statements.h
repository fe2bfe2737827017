#pragma once

class TdmModAnaDB;

/// Gives their SQL to the details whose only rule is that a new row belongs to the current subject.
void DeclarePlainDetails(TdmModAnaDB &db);
