// Arcs of the WGS84 ellipsoid whose lengths follow from its two figures alone: the reference
// lengths the geodesy tests hold the host's measures to.
#pragma once

namespace wgs84_arcs {

constexpr double kMetresPerNm = 1852;

// WGS84: a = 6378137 m, f = 1 / 298.257223563. An arc of the equator is a x angle; near the
// equator a minute of a meridian is a (1 - e^2) x angle, e^2 = f (2 - f).
constexpr double kEquatorMinuteM = 1855.3248465545596;
constexpr double kEquatorHundredthDegreeM = 1113.1949079327358;
constexpr double kMeridianMinuteAtEquatorM = 1842.9045970265727;
constexpr double kQuarterMeridianM = 10001965.729;

constexpr double kEquatorMinuteNm = kEquatorMinuteM / kMetresPerNm;
constexpr double kMeridianMinuteAtEquatorNm = kMeridianMinuteAtEquatorM / kMetresPerNm;
constexpr double kQuarterMeridianNm = kQuarterMeridianM / kMetresPerNm;

}  // namespace wgs84_arcs
