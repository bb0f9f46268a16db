#pragma once

namespace bench {

/// Mebibytes; the most that the process has held since it started, or since the last reset.
long PeakResidentMiB();
/// Lets the peak start again from what the process holds now.
void ResetPeakResident();

}
