#pragma once
// The open project database of the session: one SQLite file (the host's
// --project) or an in-memory database (tests, or a host run without a file).
//
// Contract:
// - OpenFile on a missing or empty file creates it, with the current schema and
//   the seed data of a new project (a floor and a component of every type).
// - OpenFile on an existing file of ours reads it; an older schema version is
//   migrated in one transaction (all or nothing). A file that is not an SQLite
//   database, is damaged, belongs to another application or was written by a
//   newer version is refused with a clear message and left exactly as it was;
//   the previous project is closed in every case.
// - OpenInMemory makes a new seeded project that lives until Close.
// - Nothing here throws; failures answer false with the message in `error`.
//   Every other call of the project library that fails leaves its message in
//   GetLastError(); a call that succeeds clears it.
#include <string>

class CProjectDatabase {
 public:
  static bool OpenFile(const std::wstring& path, std::wstring& error);
  static bool OpenInMemory(std::wstring& error);
  static void Close();
  static bool IsOpen();

  // The file of the open project, empty in memory or when none is open.
  static std::wstring GetPath();
  static int GetSchemaVersion();  // 0 when none is open
  static int GetCurrentSchemaVersion();
  static std::wstring GetLastError();

  // Tests of the migrations: writes a new file holding schema `version` only.
  static bool CreateFileAtVersionForTest(const std::wstring& path, int version, std::wstring& error);
};

// Adds the project commands (group "TARVEL_PROJECT") to the host's command stack:
// PROJ_ADDCOM, PROJ_SETATTR, PROJ_SETCUR, PROJ_SETFLOOR, PROJ_ADDFLOOR, PROJ_LIST,
// PROJ_FLOORS, PROJ_ATTRS (see the README, "Project commands"). They read their
// answers with the ordinary input functions; UnregisterProjectHostCommands
// removes the group again.
void RegisterProjectHostCommands();
void UnregisterProjectHostCommands();
