#pragma once

// A command on a long list works in buffers of megabytes: a sort's tables, the list's bytes for the file.
// After this call the process keeps them once freed, so that they serve the next command; handed back to the
// system, every page of them would be faulted in again, which costs a sort on 65,535 games half its time.
// Where the C library offers no such setting, nothing changes.
void KeepFreedBuffersForReuse();
