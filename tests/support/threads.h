#pragma once

/// The system will fail to start the next thread that it is asked for.
void RefuseNextThread();

/// How many threads this process has waited for and released.
int JoinedThreads();
