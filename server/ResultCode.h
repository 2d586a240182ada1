// The result codes of the reply envelope. Rename codes "1.x" are the ones
// the client tests; the rest are the server's own, documented in README.md.
#pragma once

namespace floe {

namespace ResultCode {

// Codes are texts, so compare their contents; == on two const char* compares addresses.
inline constexpr const char* OK = "0";

inline constexpr const char* NAME_TOO_LONG = "1.1";
inline constexpr const char* NAME_NOT_ALLOWED = "1.2";
inline constexpr const char* NAME_UNCHANGED = "1.3";  // the client treats it as accepted
inline constexpr const char* NAME_TAKEN = "1.4";
inline constexpr const char* NAME_ALREADY_CHOSEN = "1.5";

// RequestGate returns this for a body that does not parse, too many fields, text that is not UTF-8
// and a repeated field.
inline constexpr const char* MALFORMED_REQUEST = "2.1";
// Covers an absent signature field as well as one that does not match.
inline constexpr const char* BAD_SIGNATURE = "2.2";
// Also returned when "time" is missing, empty or not a whole number, not just when it lies outside
// the window.
inline constexpr const char* STALE_TIME = "2.3";
inline constexpr const char* BAD_FIELD = "2.4";
// RequestGate uses it for an overlong field name as well as an overlong value.
inline constexpr const char* FIELD_TOO_LONG = "2.5";
inline constexpr const char* NOT_SIGNED_IN = "2.6";
inline constexpr const char* BAD_DATA = "2.7";
inline constexpr const char* NOT_SERVED = "2.8";
inline constexpr const char* UNKNOWN_PATH = "2.9";
// Must stay a text: read as a decimal number, "2.10" would equal "2.1", the code for a malformed
// request.
inline constexpr const char* BODY_TOO_LARGE = "2.10";

inline constexpr const char* SECRET_MISSING = "3.1";
inline constexpr const char* SECRET_MISMATCH = "3.2";
inline constexpr const char* ACCOUNTS_FULL = "3.3";

inline constexpr const char* UNKNOWN_LEVEL = "4.1";
inline constexpr const char* NEGATIVE_ENERGY = "4.2";
inline constexpr const char* TOO_MUCH_ENERGY = "4.3";
inline constexpr const char* BEYOND_LEVEL = "4.4";
inline constexpr const char* TOO_MANY_RECORDS = "4.5";

inline constexpr const char* UNKNOWN_PAGE = "6.1";
inline constexpr const char* PAGE_NOT_FINISHED = "6.2";
inline constexpr const char* PAGE_ALREADY_CLAIMED = "6.3";

inline constexpr const char* UNKNOWN_ACHIEVEMENT = "7.1";
inline constexpr const char* UNKNOWN_LEADERBOARD = "7.2";
inline constexpr const char* BAD_PROGRESS = "7.3";
inline constexpr const char* BAD_SCORE = "7.4";

inline constexpr const char* SERVER_ERROR = "9.1";
inline constexpr const char* SERVER_BUSY = "9.2";

}  // namespace ResultCode

}  // namespace floe
