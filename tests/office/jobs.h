#pragma once

#include "tests/office/colleague.h"

/// What a colleague does to a subject of the registry, in the program of her own.

/// Changes one field of a subject's, in the frame given, and saves: the category, the subject, the frame, the edit,
/// the text.
extern const Job changingAField;

/// Deletes a pupil: the subject.
extern const Job deletingAPupil;
