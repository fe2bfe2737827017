#pragma once

#include <QString>

// The context values that the clerk works with, on the global connection.

/// Sets them to the current school year and financial year, and to the first institute.
void SetDefaultContext();

/// Sets them to those that the user last chose for this database; the defaults stand in for any that are gone.
void RestoreContext();
void RememberContext();

/// The institute and the school year in words.
QString ContextDescription();
