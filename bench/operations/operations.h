#pragma once

#include "bench/office.h"

// Each of these measures a group of operations, and leaves no window open.

/// Starts the real program, so nothing in this process may have a window on the school.
void MeasureStart(School &school);
/// To be called early: the figure is that of the whole process.
void MeasureMemory(Office &office, int windows);
void MeasureOpening(Office &office);
void MeasureSearches(Office &office);

/// The milliseconds of a step, by the detail tab that follows.
using StepTimes = std::map<QString, double>;
/// `small` has the small school's times, or none while those are being taken.
StepTimes MeasureStepping(Office &office, const StepTimes &small);
void MeasureSteppingThroughClasses(Office &office);
/// The milliseconds of the saves that must cost a large school what they cost a small one, by their name.
using SaveTimes = std::map<QString, double>;
SaveTimes MeasureSaving(Office &office, const SaveTimes &small);
/// A plan shows its weekly total, which the save of one of its subjects reads again.
void MeasureChangedPlanRow(Office &office);

void MeasureAssignment(Office &office, int classes);
void MeasureFiscalCodes(Office &office, int subjects);
void MeasureDelta(Office &office, int statements);
