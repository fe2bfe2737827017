#pragma once

class TdmModAnaAtt;

/// Gives the registry its connection, its switches, its categories and what each of them shows.
void ConfigureRegistry(TdmModAnaAtt &activations);
