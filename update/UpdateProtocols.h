#pragma once

class UpdateRun;

// The three transfer protocols. Each tells the user of every outcome itself
// and ends the run on every path (the monitor resumed wherever it was
// stopped).
void UpdateProgramCard(UpdateRun& run);
void UpdateEscRecords(UpdateRun& run);
void UpdateEscBlocks(UpdateRun& run);
