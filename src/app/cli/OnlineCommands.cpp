// The exchange with the school platform from the command line.
#include "app/cli/OnlineCommands.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/Commands.h"
#include "app/cli/ExchangeCommands.h"
#include "base/PersonPort.h"
#include "exchange/ExchangeImport.h"
#include "exchange/PlatformClient.h"
#include "exchange/PlatformExport.h"
#include "exchange/Secret.h"
#include "model/Globals.h"
#include "qt/net/NetSession.h"
#include "qt/net/QtHttpPort.h"

namespace vantorel::cli {
namespace {

// From the environment (taken out of it at once, so that no program started later inherits it), or
// else the first line of standard input, read without echo on a terminal.
TSecret ReadGivenPassword() {
  if (char* given = std::getenv(kPasswordVariable); given != nullptr) {
    TSecret password{std::string(given)};
    std::memset(given, 0, std::strlen(given));
    unsetenv(kPasswordVariable);
    return password;
  }
  const bool terminal = isatty(STDIN_FILENO) != 0;
  termios saved{};
  if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    std::fprintf(stderr, "password: ");
  }
  std::string line;
  line.reserve(256);
  std::getline(std::cin, line);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fprintf(stderr, "\n");
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  TSecret password{std::string(line)};
  WipeText(line);
  return password;
}

TSecret ReadPassword() {
  TSecret password = ReadGivenPassword();
  if (password.Empty()) {
    throw CliUsageError(std::string("no password: set ") + kPasswordVariable +
                        " or give it on the first line of standard input");
  }
  return password;
}

// Tells the person and answers the exit code of a failed step.
int Failed(const char* command, const TPlatformOutcome& outcome) {
  ShowInfo(PlatformMessage(outcome), kErrorCaption);
  std::fprintf(stderr, "vantorel-cli: %s: %s\n", command, PlatformReason(outcome).c_str());
  return kExitFile;
}

// The school of --school, or the only school of the platform's list. With several schools and no
// choice, the list is shown and the choice is asked for.
std::optional<int> ChooseSchool(const char* command, const CliArgs& args, TPlatformClient& client, int& exitCode) {
  if (const std::optional<int> chosen = args.Number("--school")) {
    if (*chosen <= 0) throw CliUsageError("--school takes the school's number on the platform");
    return chosen;
  }
  TPlatformOutcome outcome;
  std::vector<TPlatformSchool> schools;
  TNetSession::RunUntilFinished([&](std::function<void()> finished) {
    client.FetchSchools([&, finished](const TPlatformOutcome& answer, std::vector<TPlatformSchool> list) {
      outcome = answer;
      schools = std::move(list);
      finished();
    });
  });
  if (!outcome.Ok()) {
    exitCode = Failed(command, outcome);
    return std::nullopt;
  }
  if (schools.size() == 1) return schools.front().id;
  for (const TPlatformSchool& school : schools) std::fprintf(stderr, "%d  %s\n", school.id, school.name.c_str());
  throw CliUsageError(schools.empty() ? "the platform lists no school"
                                      : "choose one of these schools with --school ID");
}

// The set-up both commands share before their one request: the password, the network session, the
// platform client and the school. Answers the exit code of the step that failed, or else the request's.
int WithPlatform(const char* command, const CliArgs& args,
                 const std::function<int(TPlatformClient& client, TSecret password, int school)>& request) {
  TSecret password = ReadPassword();
  TNetSession session;
  QtHttpPort http;
  TPlatformClient client(http);
  int exitCode = kExitDone;
  const std::optional<int> school = ChooseSchool(command, args, client, exitCode);
  if (!school) return exitCode;
  return request(client, std::move(password), *school);
}

}  // namespace

int RunOnlineImport(const CliArgs& args) {
  constexpr const char* kCommand = "online-import";
  const std::string user = args.RequiredValue("--user");
  args.RequiredValue("-o");
  return WithPlatform(kCommand, args, [&](TPlatformClient& client, TSecret password, int school) -> int {
    TPlatformOutcome outcome;
    std::string document;
    TNetSession::RunUntilFinished([&](std::function<void()> finished) {
      client.FetchDocument(user, std::move(password), school,
                           [&, finished](const TPlatformOutcome& answer, std::string text) {
                             outcome = answer;
                             document = std::move(text);
                             finished();
                           });
    });
    if (!outcome.Ok()) return Failed(kCommand, outcome);
    // Nothing was loaded in this run: there are no changes to offer for saving.
    DataModified = false;
    return ImportResultExit(ImportExchangeDocument(document), "the platform's document", args);
  });
}

int RunOnlineExport(const CliArgs& args) {
  constexpr const char* kCommand = "online-export";
  const std::string user = args.RequiredValue("--user");
  if (!LoadSchoolFile(args)) return kExitFile;
  // Built before anything is sent: a school the document cannot describe sends nothing at all.
  std::optional<std::string> document = PlatformExportDocument();
  if (!document) {
    std::fprintf(stderr, "vantorel-cli: %s: nothing sent: a lesson taught by several teachers cannot be written\n",
                 kCommand);
    return kExitFile;
  }
  return WithPlatform(kCommand, args, [&](TPlatformClient& client, TSecret password, int school) -> int {
    TPlatformOutcome outcome;
    TNetSession::RunUntilFinished([&](std::function<void()> finished) {
      client.UploadDocument(user, std::move(password), school, std::move(*document),
                            [&, finished](const TPlatformOutcome& answer) {
                              outcome = answer;
                              finished();
                            });
    });
    if (!outcome.Ok()) return Failed(kCommand, outcome);
    std::printf("the platform took the document of school %d\n", school);
    return kExitDone;
  });
}

}  // namespace vantorel::cli
