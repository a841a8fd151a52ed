#include "data/career.h"

#include <algorithm>

namespace game {
namespace {

// The first three championships can be won with the cheapest car and the next five with a cheap one, all as
// they are sold; from then on every one asks for about 7% more power-to-weight, which only the workshop
// gives. A won championship pays its prize again for no new fee, so the prizes are set for a few such wins to
// buy the next car or parts. None has more than eight races: a ninth would allow a single frame of reaction.
// clang-format off
constexpr Numbered<CareerStage, kChampionshipCount> kCareer{{{
    // The prize, then each race's {car id, horsepower, kilograms}.
    // 1 Junior Cup: up to 0.105 hp/kg
    {50, {{{{2, 54, 900}, {38, 94, 1532}, {1, 127, 1240}, {3, 120, 1140}}}}},
    // 2 Back Alleys: up to 0.110 hp/kg
    {400, {{{{38, 142, 1532}, {1, 127, 1240}, {2, 95, 900}, {3, 125, 1140}}}}},
    // 3 City Lights: up to 0.114 hp/kg
    {1000, {{{{1, 130, 1240}, {3, 123, 1140}, {36, 159, 1435}, {33, 120, 1050}}}}},
    // 4 Hot Hatches: up to 0.135 hp/kg
    {1600, {{{{32, 107, 925}, {4, 144, 1180}, {26, 163, 1265}, {37, 184, 1360}}}}},
    // 5 Coast Road: up to 0.155 hp/kg
    {2600, {{{{35, 142, 1065}, {34, 158, 1120}, {31, 215, 1450}, {7, 195, 1255}}}}},
    // 6 Old School: up to 0.177 hp/kg
    {3800, {{{{13, 192, 1250}, {22, 275, 1700}, {30, 293, 1730}, {12, 227, 1284}}}}},
    // 7 Night Shift: up to 0.200 hp/kg
    {5200, {{{{27, 244, 1330}, {14, 253, 1350}, {25, 310, 1620}, {8, 316, 1610}, {28, 275, 1375}}}}},
    // 8 Rally Stars: up to 0.222 hp/kg
    {6500, {{{{32, 190, 925}, {33, 219, 1050}, {17, 301, 1410}, {16, 351, 1610}, {6, 357, 1610}}}}},
    // 9 Dockside: up to 0.240 hp/kg
    {8000, {{{{24, 262, 1190}, {11, 369, 1640}, {10, 364, 1585}, {15, 270, 1150}, {21, 414, 1725}}}}},
    // 10 Muscle Mania: up to 0.256 hp/kg
    {9500, {{{{20, 382, 1625}, {22, 409, 1700}, {23, 418, 1700}, {18, 374, 1490}, {19, 364, 1420}}}}},
    // 11 Club Masters: up to 0.275 hp/kg
    {11000, {{{{26, 318, 1265}, {37, 350, 1360}, {27, 350, 1330}, {17, 379, 1410}, {7, 345, 1255}}}}},
    // 12 High Society: up to 0.295 hp/kg
    {13000, {{{{31, 390, 1450}, {36, 395, 1435}, {11, 462, 1640}, {29, 512, 1775}, {9, 542, 1840}}}}},
    // 13 Turbo Fever: up to 0.316 hp/kg
    {15000, {{{{24, 341, 1180}, {16, 469, 1595}, {25, 481, 1605}, {30, 523, 1715},
               {6, 495, 1595}, {8, 504, 1595}}}}},
    // 14 Ring Road: up to 0.338 hp/kg
    {17500, {{{{4, 359, 1160}, {7, 389, 1235}, {14, 426, 1330}, {23, 547, 1675},
               {28, 450, 1355}, {10, 527, 1560}}}}},
    // 15 Flyweights: up to 0.362 hp/kg
    {20000, {{{{3, 369, 1115}, {35, 350, 1040}, {33, 352, 1025}, {32, 316, 905},
               {34, 389, 1095}, {15, 405, 1120}}}}},
    // 16 Iron Giants: up to 0.388 hp/kg
    {23000, {{{{20, 558, 1575}, {30, 605, 1675}, {22, 605, 1645}, {29, 644, 1720},
               {9, 678, 1780}, {5, 766, 1975}}}}},
    // 17 Red Line: up to 0.415 hp/kg
    {26000, {{{{13, 456, 1200}, {34, 416, 1075}, {14, 510, 1295}, {12, 495, 1235},
               {15, 450, 1105}, {19, 566, 1365}}}}},
    // 18 Thunder Run: up to 0.444 hp/kg
    {30000, {{{{22, 658, 1620}, {23, 670, 1620}, {18, 598, 1420}, {19, 579, 1350},
               {9, 763, 1750}, {5, 861, 1940}}}}},
    // 19 Airstrip: up to 0.475 hp/kg
    {34000, {{{{17, 578, 1330}, {27, 554, 1255}, {25, 686, 1530}, {16, 691, 1520},
               {28, 600, 1300}, {8, 711, 1520}, {21, 774, 1630}}}}},
    // 20 Nitro Nights: up to 0.508 hp/kg
    {38000, {{{{24, 519, 1115}, {7, 555, 1175}, {14, 606, 1265}, {6, 732, 1505},
               {12, 592, 1200}, {10, 743, 1485}, {15, 546, 1075}}}}},
    // 21 Outlaws: up to 0.543 hp/kg
    {43000, {{{{13, 577, 1160}, {23, 798, 1580}, {16, 766, 1495}, {28, 663, 1275},
               {18, 731, 1385}, {19, 706, 1320}, {9, 928, 1710}}}}},
    // 22 Grand Tour: up to 0.580 hp/kg
    {48000, {{{{11, 803, 1510}, {29, 883, 1635}, {30, 871, 1590}, {25, 828, 1490},
               {10, 823, 1460}, {8, 846, 1480}, {21, 919, 1585}}}}},
    // 23 Titans: up to 0.618 hp/kg
    {54000, {{{{5, 983, 1730}, {9, 968, 1680}, {21, 921, 1575}, {6, 872, 1470},
               {18, 817, 1360}, {12, 713, 1170}, {19, 800, 1295}}}}},
    // 24 Legends: up to 0.658 hp/kg
    {60000, {{{{9, 984, 1625}, {16, 892, 1455}, {6, 902, 1455}, {14, 766, 1220},
               {18, 854, 1345}, {8, 935, 1455}, {12, 754, 1160}, {10, 944, 1435}}}}},
    // 25 The Crown: up to 0.700 hp/kg
    {70000, {{{{21, 983, 1525}, {8, 943, 1445}, {10, 938, 1420}, {18, 892, 1335},
               {28, 831, 1230}, {12, 786, 1150}, {15, 712, 1030}, {19, 889, 1270}}}}},
}}};
// clang-format on

} // namespace

int CareerStage::races() const
{
    return static_cast<int>(
        std::ranges::count_if(field, [](const Opponent& rival) { return rival.id != 0; }));
}

const Opponent& CareerStage::opponent(int race) const
{
    return field[std::min(race, races())];
}

const Numbered<CareerStage, kChampionshipCount>& career()
{
    return kCareer;
}

} // namespace game
