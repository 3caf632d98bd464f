// Resource ids of the probe library and the test program: 100 exists in both with
// different texts, 101 and 103 only in the library, 102 only in the program.
#define IDS_PROBE_SAME 100
#define IDS_PROBE_LIBRARY_ONLY 101
#define IDS_PROBE_PROGRAM_ONLY 102
#define IDS_PROBE_QUESTION 103
#define IDR_PROBE_DATA 500
