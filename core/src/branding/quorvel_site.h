#pragma once

// The maker's web site. The maker has no public site of its own yet, so the
// address lies under a reserved example domain: no user is ever sent to a
// stranger's site. The feedback texts name the same host.
inline constexpr char quorvelSiteUrl[] = "https://quorvel.example";
inline constexpr char quorvelSiteHost[] = "quorvel.example";
