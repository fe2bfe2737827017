#pragma once

/// Sets the context values to the current school year and financial year, and to the first institute.
void SetDefaultContext();
