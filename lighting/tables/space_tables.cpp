// The space-type catalogue: the names of the 135 space types, their unit
// power densities (W/ft2) in the ZAN 1989, ZAN 1993 and ORVECA code sets,
// and the 48 categories that group them in the code lists.
#include "lighting/tables/tables.h"

namespace lighting {

// Indexed directly by space-type code, so the order is the key: leaving out or inserting a name
// renames the codes after it, and the density tables and the category records no longer match. A
// name alone does not identify a space. "Reading, Typing & Filing" is code 27, 30 and 33, and
// "Lobby" is 88, 96 and 101, so look up by code and take the context from the category in spaces.
// Entries are not blank-padded, unlike the exterior texts. A row holds 32 characters and the
// terminator, which "Conf/Mtg Room (Multi-functional)" fills exactly; a longer name does not
// compile.
const char sp_val[space_type_count + 2][33] = {
    "",
    "Auditorium",                        // 1
    "Auditorium (Multi-functional)",     // 2
    "Corridor",                          // 3
    "Classroom/Lecture Hall",            // 4
    "General",                           // 5
    "Control Room",                      // 6
    "Fast Food/Cafeteria",               // 7
    "Leisure Dining",                    // 8
    "Bar/Lounge",                        // 9
    "Kitchen",                           // 10
    "Recreation/Lounge",                 // 11
    "Active Traffic",                    // 12
    "Emergency Exit",                    // 13
    "Toilet and Washroom",               // 14
    "Auto and Pedestrian Circulation",   // 15
    "Parking Area",                      // 16
    "Laboratory",                        // 17
    "Audio Visual",                      // 18
    "Stack Area",                        // 19
    "Card Filing and Cataloging",        // 20
    "Reading Area",                      // 21
    "Reception and Waiting",             // 22
    "Elevator Lobbies",                  // 23
    "Atrium First 3 Floors",             // 24
    "Atrium Each Add. Floor",            // 25
    "Locker Room and Shower",            // 26
    "Reading, Typing & Filing",          // 27
    "Drafting",                          // 28
    "Accounting",                        // 29
    "Reading, Typing & Filing",          // 30
    "Drafting",                          // 31
    "Accounting",                        // 32
    "Reading, Typing & Filing",          // 33
    "Drafting",                          // 34
    "Accounting",                        // 35
    "Conference/Meeting Room",           // 36
    "Conf/Mtg Room (Multi-functional)",  // 37
    "Computer/Office Equipment",         // 38
    "Inactive Filing",                   // 39
    "Mail Room",                         // 40
    "Machinery",                         // 41
    "Electrical/Electronic",             // 42
    "Painting",                          // 43
    "Carpentry",                         // 44
    "Welding",                           // 45
    "Inactive Storage",                  // 46
    "Bulky Active Storage",              // 47
    "Fine Active Storage",               // 48
    "Material Handling",                 // 49
    "Unlisted Space",                    // 50
    "Baggage Area",                      // 51
    "Concourse/Main Thruway",            // 52
    "Ticket Counter",                    // 53
    "Waiting Area",                      // 54
    "Customer Area",                     // 55
    "Banking Activity Area",             // 56
    "Barber & Beauty Parlor",            // 57
    "Worship/Congregational",            // 58
    "Preaching & Sermon/Choir",          // 59
    "Bedroom",                           // 60
    "Bedroom with Study",                // 61
    "Study Hall",                        // 62
    "Fire Engine Room",                  // 63
    "Jail Cell",                         // 64
    "Corridor",                          // 65
    "Dental Suite/Exam/Treatment",       // 66
    "Emergency",                         // 67
    "Laboratory",                        // 68
    "Lounge Waiting Room",               // 69
    "Medical Supplies",                  // 70
    "Nursery",                           // 71
    "Nurse Station",                     // 72
    "Occu./Physical Therapy",            // 73
    "Patient Room",                      // 74
    "Pharmacy",                          // 75
    "Radiology",                         // 76
    "General Area",                      // 77
    "Operating Room",                    // 78
    "Recovery",                          // 79
    "Banquet Room",                      // 80
    "Banquet/Multipurpose Room",         // 81
    "Bathroom/Powder Room",              // 82
    "Guest Room",                        // 83
    "Public Area",                       // 84
    "Exhibition Hall",                   // 85
    "Conference/Meeting Room",           // 86
    "Conf/Mtg Room (Multi-functional)",  // 87
    "Lobby",                             // 88
    "Reception Desk",                    // 89
    "Washing",                           // 90
    "Ironing & Sorting",                 // 91
    "General Exhibition",                // 92
    "Inspection/Restoration",            // 93
    "Inactive Artifacts Storage",        // 94
    "Active Artifacts Storage",          // 95
    "Lobby",                             // 96
    "Sorting & Mailing",                 // 97
    "Service Station",                   // 98
    "Performance Arts",                  // 99
    "Motion Picture",                    // 100
    "Lobby",                             // 101
    "Type A (Jewelry Merchandising)",    // 102
    "Type B (Fine Merchandising)",       // 103
    "Type C (Mass Merchandising)",       // 104
    "Type D (General Merchandising)",    // 105
    "Type E (Food & Miscellaneous)",     // 106
    "Type F (Service Establishment)",    // 107
    "Mall Concourse",                    // 108
    "Tailoring",                         // 109
    "Dressing/Fitting Rooms",            // 110
    "Seating Area",                      // 111
    "Club",                              // 112
    "Tournament",                        // 113
    "Intramural",                        // 114
    "College",                           // 115
    "Professional",                      // 116
    "Approach Area",                     // 117
    "Lanes",                             // 118
    "Amateur",                           // 119
    "Professional",                      // 120
    "General Exercise & Recreation",     // 121
    "Club",                              // 122
    "Tournament",                        // 123
    "Amateur",                           // 124
    "College/Professional",              // 125
    "Recreational",                      // 126
    "Exhibition/Professional",           // 127
    "Recreational",                      // 128
    "Exhibition",                        // 129
    "Underwater",                        // 130
    "Recreational (Class III)",          // 131
    "Club/College (Class II)",           // 132
    "Professional (Class I)",            // 133
    "Club",                              // 134
    "Tournament",                        // 135
    "",
};

const double temp_upd_89[space_type_count + 1] = {
    0.0,  1.60, 2.40, 0.80, 2.00, 0.70, 1.50, 1.30, 2.50, 2.50, 1.40,  // 1-10
    0.70, 0.60, 0.40, 0.80, 0.30, 0.20, 2.30, 1.10, 1.50, 1.60,        // 11-20
    1.90, 1.00, 0.80, 0.70, 0.20, 0.80, 1.80, 2.60, 2.10, 1.90,        // 21-30
    2.90, 2.40, 2.20, 3.40, 2.70, 1.80, 2.70, 2.10, 1.00, 1.80,        // 31-40
    2.50, 2.50, 1.60, 2.30, 1.20, 0.30, 0.30, 1.00, 1.00, 0.20,        // 41-50
    0.80, 0.90, 2.50, 1.20, 1.00, 2.80, 2.00, 2.30, 2.70, 1.00,        // 51-60
    1.30, 1.80, 0.70, 0.80, 1.30, 1.60, 2.30, 1.90, 0.90, 2.40,        // 61-70
    2.00, 2.10, 1.60, 1.40, 1.70, 2.10, 2.10, 7.00, 3.00, 2.40,        // 71-80
    3.60, 1.20, 1.40, 1.10, 2.60, 1.80, 2.70, 1.90, 2.40, 0.90,        // 81-90
    1.30, 1.90, 3.90, 0.60, 0.70, 1.10, 2.10, 1.00, 1.50, 1.00,        // 91-100
    1.50, 5.60, 3.20, 3.30, 3.00, 2.80, 2.70, 1.40, 2.10, 1.40,        // 101-110
    0.40, 0.50, 0.80, 0.80, 1.30, 1.90, 0.50, 1.10, 2.40, 4.80,        // 111-120
    1.00, 1.30, 2.60, 1.30, 2.60, 0.60, 2.60, 0.90, 1.50, 1.00,        // 121-130
    1.30, 1.90, 2.60, 1.00, 1.60,                                      // 131-135
};

// Same layout as the 1989 table, so one code reads the same position in both. No value is higher
// than its 1989 counterpart except code 102, Type A retail, which goes from 5.60 to 6.00 and so
// equals code 78 as the highest here. Many others drop, for example code 4 from 2.00 to 1.00, and
// the sports codes 111 to 135 are identical in all three tables. The factor of 1.5 for codes 2,
// 37, 81 and 87 holds here too, which is where the odd hundredths come from: 1.30 gives 1.95 for
// code 37, and 1.50 gives 2.25 for code 87.
const double temp_upd_93[space_type_count + 1] = {
    0.0,  1.40, 2.10, 0.80, 1.00, 0.70, 1.50, 0.80, 1.40, 1.30, 1.40,  // 1-10
    0.50, 0.60, 0.40, 0.50, 0.25, 0.20, 2.20, 1.10, 1.50, 0.80,        // 11-20
    1.00, 0.55, 0.40, 0.40, 0.15, 0.60, 1.30, 2.20, 1.80, 1.50,        // 21-30
    2.60, 2.10, 1.70, 3.00, 2.40, 1.30, 1.95, 2.10, 1.00, 1.80,        // 31-40
    2.50, 2.50, 1.60, 2.30, 1.20, 0.20, 0.30, 0.90, 1.00, 0.20,        // 41-50
    0.75, 0.45, 1.30, 0.60, 0.80, 2.20, 1.60, 1.30, 1.80, 0.60,        // 51-60
    1.30, 0.90, 0.70, 0.40, 0.90, 1.40, 2.00, 1.70, 0.60, 2.40,        // 61-70
    1.60, 1.80, 1.40, 0.90, 1.50, 1.80, 1.80, 6.00, 2.00, 1.40,        // 71-80
    2.10, 0.60, 0.70, 0.80, 1.30, 1.50, 2.25, 1.30, 2.40, 0.60,        // 81-90
    1.30, 1.20, 3.00, 0.25, 0.50, 0.80, 2.10, 0.80, 1.10, 0.75,        // 91-100
    1.00, 6.00, 2.90, 2.70, 2.50, 2.40, 2.60, 0.60, 2.10, 1.10,        // 101-110
    0.40, 0.50, 0.80, 0.80, 1.30, 1.90, 0.50, 1.10, 2.40, 4.80,        // 111-120
    1.00, 1.30, 2.60, 1.30, 2.60, 0.60, 2.60, 0.90, 1.50, 1.00,        // 121-130
    1.30, 1.90, 2.60, 1.00, 1.60,                                      // 131-135
};

// A full table of its own, although it differs from 1989 in just eight codes. Seven are higher: 51
// (0.80 to 1.00), 55 (1.00 to 1.10), 58 (2.30 to 2.50), 60 (1.00 to 1.10), 61 (1.30 to 1.40), 84
// (1.10 to 1.20) and 105 (3.00 to 3.10). One is lower: 79, Recovery, from 3.00 to 2.30. The
// building allowances of ORVECA are a reference to the 1989 array and follow any edit there, but
// these densities do not: a change to a shared value has to be made in both tables.
const double temp_upd_ORVECA[space_type_count + 1] = {
    0.0,  1.60, 2.40, 0.80, 2.00, 0.70, 1.50, 1.30, 2.50, 2.50, 1.40,  // 1-10
    0.70, 0.60, 0.40, 0.80, 0.30, 0.20, 2.30, 1.10, 1.50, 1.60,        // 11-20
    1.90, 1.00, 0.80, 0.70, 0.20, 0.80, 1.80, 2.60, 2.10, 1.90,        // 21-30
    2.90, 2.40, 2.20, 3.40, 2.70, 1.80, 2.70, 2.10, 1.00, 1.80,        // 31-40
    2.50, 2.50, 1.60, 2.30, 1.20, 0.30, 0.30, 1.00, 1.00, 0.20,        // 41-50
    1.00, 0.90, 2.50, 1.20, 1.10, 2.80, 2.00, 2.50, 2.70, 1.10,        // 51-60
    1.40, 1.80, 0.70, 0.80, 1.30, 1.60, 2.30, 1.90, 0.90, 2.40,        // 61-70
    2.00, 2.10, 1.60, 1.40, 1.70, 2.10, 2.10, 7.00, 2.30, 2.40,        // 71-80
    3.60, 1.20, 1.40, 1.20, 2.60, 1.80, 2.70, 1.90, 2.40, 0.90,        // 81-90
    1.30, 1.90, 3.90, 0.60, 0.70, 1.10, 2.10, 1.00, 1.50, 1.00,        // 91-100
    1.50, 5.60, 3.20, 3.30, 3.10, 2.80, 2.70, 1.40, 2.10, 1.40,        // 101-110
    0.40, 0.50, 0.80, 0.80, 1.30, 1.90, 0.50, 1.10, 2.40, 4.80,        // 111-120
    1.00, 1.30, 2.60, 1.30, 2.60, 0.60, 2.60, 0.90, 1.50, 1.00,        // 121-130
    1.30, 1.90, 2.60, 1.00, 1.60,                                      // 131-135
};

// The codes 1 to 135 appear once each, in ascending order. Record 15 lists 30, 31 and 32; code 31
// is "Drafting" in sp_val and 2.90 W/ft2 in temp_upd_89, against 2.60 for the "Drafting" of record
// 14. Walk id by number, not up to a zero: the hospital record fills all 12 slots and has no zero
// after its last code. The count is written by hand and must match the list. In code page 437,
// \xF2 is the greater-or-equal sign and \xFD the superscript two; the blank after \xF2 also keeps
// the digits of 900 out of the hex escape.
const space_category spaces[category_count + 2] = {
    {"", 0, {}},
    {"Auditorium", 2, {1, 2}},
    {"Corridor", 1, {3}},
    {"Classroom/Lecture Hall", 1, {4}},
    {"Electrical/Mechanical Equipment Room", 2, {5, 6}},
    {"Food Service", 4, {7, 8, 9, 10}},
    {"Recreation/Lounge", 1, {11}},
    {"Stair", 2, {12, 13}},
    {"Toilet & Washroom", 1, {14}},
    {"Garage", 2, {15, 16}},
    {"Laboratory", 1, {17}},
    {"Library", 4, {18, 19, 20, 21}},
    {"Lobby (General)", 4, {22, 23, 24, 25}},
    {"Locker Room & Shower", 1, {26}},
    {"Offices (Partition > 4.5ft Below Ceil. or Area < 900ft\xFD)", 3, {27, 28, 29}},
    {"Offices (Partition 3.5-4.5ft Below Ceil., Area \xF2 900ft\xFD)", 3, {30, 31, 32}},
    {"Offices (Partition < 3.5ft Below Ceiling, Area \xF2 900ft\xFD)", 3, {33, 34, 35}},
    {"Common Activity Areas", 5, {36, 37, 38, 39, 40}},
    {"Shop (Non-Industrial)", 5, {41, 42, 43, 44, 45}},
    {"Storage & Warehouse", 4, {46, 47, 48, 49}},
    {"Unlisted Space", 1, {50}},
    {"Airport, Bus & Rail Station", 4, {51, 52, 53, 54}},
    {"Bank", 2, {55, 56}},
    {"Barber & Beauty Parlor", 1, {57}},
    {"Church, Synagogue, Chapel", 2, {58, 59}},
    {"Dormitory", 3, {60, 61, 62}},
    {"Fire & Police Department", 2, {63, 64}},
    {"Hospital/Nursing Home", 12, {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76}},
    {"Surgery & O.B. Suites", 3, {77, 78, 79}},
    {"Hotel/Conference Center", 10, {80, 81, 82, 83, 84, 85, 86, 87, 88, 89}},
    {"Laundry", 2, {90, 91}},
    {"Museum & Gallery", 4, {92, 93, 94, 95}},
    {"Post Office", 2, {96, 97}},
    {"Service Station/Auto Repair", 1, {98}},
    {"Theater", 3, {99, 100, 101}},
    {"Retail Establishments", 7, {102, 103, 104, 105, 106, 107, 108}},
    {"Retail Support", 2, {109, 110}},
    {"All Sports", 1, {111}},
    {"Badminton", 2, {112, 113}},
    {"Basketball/Volleyball", 3, {114, 115, 116}},
    {"Bowling", 2, {117, 118}},
    {"Boxing or Wrestling (Platform)", 2, {119, 120}},
    {"Gymnasium", 1, {121}},
    {"Handball/Racquetball/Squash", 2, {122, 123}},
    {"Ice Hockey", 2, {124, 125}},
    {"Skating Rink", 2, {126, 127}},
    {"Swimming", 3, {128, 129, 130}},
    {"Tennis", 3, {131, 132, 133}},
    {"Table Tennis", 2, {134, 135}},
    {"", 0, {}},
};

}  // namespace lighting
