// Who made Orvanta and where to reach them, as the about window shows and opens it.
// The shown texts and the links are separate values: nothing derives a link from a caption.
// The addresses use a reserved example domain until the project has its own.
#pragma once

inline constexpr const char* kAuthorName = "Группа Orvanta";
inline constexpr const char* kAuthorSiteShown = "orvanta.example.org";
inline constexpr const char* kAuthorMailShown = "team@orvanta.example.org";

inline constexpr const char* kWebLink = "http://orvanta.example.org";
inline constexpr const char* kMailLink = "mailto:team@orvanta.example.org";
