#pragma once

/// The predefined session types (`iSfiId`) that end a school year.
enum SessionType { finalSession = 2, deferredFinalSession = 3 };
