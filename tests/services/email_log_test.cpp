#include "services/email_log.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/services/curl_mailer.h"
#include "platform/temp_folder.h"
#include "platform/test_scene.h"

namespace ck {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* kPassword = "Abcdefghij0123456789";

// A certificate and key for `names` (a subjectAltName list), made for the test.
bool MakeCertificate(const fs::path& folder, const std::string& stem, const std::string& names) {
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=ck-test -addext "
      "subjectAltName=" +
      names + " -keyout " + (folder / (stem + ".key")).string() + " -out " + (folder / (stem + ".pem")).string() +
      " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// The test's own SMTPS server on 127.0.0.1: one session, then it writes what it saw.
class SmtpsServer {
 public:
  SmtpsServer(const fs::path& folder, const std::string& stem) : record_(folder / (stem + ".json")) {
    const std::string command = "exec python3 " + std::string(CK_TEST_DATA_DIR) + "/smtps_server.py " +
                                (folder / (stem + ".pem")).string() + " " + (folder / (stem + ".key")).string() + " " +
                                record_.string();
    pipe_ = popen(command.c_str(), "r");
    char line[32] = {};
    if (pipe_ && std::fgets(line, sizeof line, pipe_)) port_ = std::atoi(line);
  }
  ~SmtpsServer() { Finish(); }

  int Port() const { return port_; }
  // Waits for the session to end (the server's own timeouts bound it) and reads the record.
  nlohmann::json Finish() {
    if (pipe_) pclose(pipe_);
    // The destructor calls Finish again after a test has done so; the null pipe keeps that second
    // call from closing it twice.
    pipe_ = nullptr;
    std::ifstream input(record_);
    return input ? nlohmann::json::parse(input) : nlohmann::json();
  }

 private:
  fs::path record_;
  FILE* pipe_ = nullptr;
  int port_ = 0;
};

class EmailLogTest : public testing::Test {
 protected:
  EmailLogTest() { Log::SetStderr(false); }
  ~EmailLogTest() override { Log::SetStderr(true); }

  CurlMailer::Config Config(int port, const std::string& caFile) const {
    CurlMailer::Config config;
    config.host = "127.0.0.1";
    config.sender = "keep@crossbow.test";
    config.password = kPassword;
    config.port = port;
    config.caFile = caFile;
    // Each limit is shorter than the 20 s SendThrough waits. One raised beyond that would let the
    // wait give up before the mailer reports its error.
    config.connectTimeout = std::chrono::seconds(5);
    config.transferTimeout = std::chrono::seconds(15);
    return config;
  }

  // Starts an EmailLog and steps until its outcome is logged (at most 20 s of real time).
  std::vector<std::string> SendThrough(CurlMailer& mailer, const std::string& recipient) {
    Log::Capture log;
    scene.UseService<Mailer>(mailer);
    scene.CreateObject("Mail").AddComponent<EmailLog>().mail = recipient;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!log.Contains("mail: ") && std::chrono::steady_clock::now() < deadline) {
      scene.Step(0.02_s);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return log.Lines();
  }

  TempFolder folder;
  TestScene scene;
};

TEST_F(EmailLogTest, TheServerReceivesTheFixedHtmlMessageFromTheConfiguredAccount) {
  ASSERT_TRUE(MakeCertificate(folder.Path(), "good", "IP:127.0.0.1,DNS:localhost"));
  SmtpsServer server(folder.Path(), "good");
  ASSERT_GT(server.Port(), 0);
  // The certificate is self-signed, so the same file serves as the client's trusted CA.
  CurlMailer mailer(Config(server.Port(), (folder.Path() / "good.pem").string()));
  const std::vector<std::string> lines = SendThrough(mailer, "player@crossbow.test");
  EXPECT_THAT(lines, testing::Contains("info: mail: the log mail was sent"));
  for (const std::string& line : lines) EXPECT_THAT(line, testing::Not(HasSubstr(kPassword)));

  const nlohmann::json record = server.Finish();
  EXPECT_EQ(record["user"], "keep@crossbow.test");
  EXPECT_EQ(record["password"], kPassword);
  EXPECT_EQ(record["mail_from"], "<keep@crossbow.test>");
  EXPECT_EQ(record["rcpt"], nlohmann::json::array({"<player@crossbow.test>"}));
  const nlohmann::json& message = record["message"];
  // Stops here with the whole record printed if no message arrived, since the lookups below need
  // an object.
  ASSERT_TRUE(message.is_object()) << record.dump();
  EXPECT_EQ(message["from_name"], "Fendrak");
  EXPECT_EQ(message["from_address"], "keep@crossbow.test");
  EXPECT_EQ(message["subject"], "FENDRAK");
  EXPECT_EQ(message["content_type"], "text/html");
  EXPECT_EQ(message["charset"], "utf-8");
  EXPECT_EQ(message["transfer_encoding"], "base64");
  EXPECT_EQ(message["body"].get<std::string>(), "А это текст письма");
  EXPECT_THAT(message["date"].get<std::string>(), testing::EndsWith("+0000"));
  // The hexadecimal part varies from mail to mail, so just its form and the sender's domain are
  // checked.
  EXPECT_THAT(message["message_id"].get<std::string>(), testing::MatchesRegex("<[0-9a-f]+@crossbow\\.test>"));
}

struct BadCertificateCase {
  const char* name;
  const char* names;  // the server certificate's subjectAltName
  bool trustIt;       // give the client the certificate as its trusted one
};

// Each case breaks one check: the first certificate has the right address but no trusted issuer,
// the second is trusted but names another host. Both must fail before the server sees a user name.
TEST_F(EmailLogTest, ACertificateThatDoesNotValidateEndsTheAttemptBeforeTheLogin) {
  const BadCertificateCase cases[] = {
      {"untrusted", "IP:127.0.0.1", false},
      {"other-host", "DNS:elsewhere.example", true},
  };
  for (const BadCertificateCase& c : cases) {
    ASSERT_TRUE(MakeCertificate(folder.Path(), c.name, c.names)) << c.name;
    // A server handles one session, so each case starts its own.
    SmtpsServer server(folder.Path(), c.name);
    ASSERT_GT(server.Port(), 0) << c.name;
    // An empty CA bundle of our own instead of the system's, so the machine's trust store
    // cannot change the outcome.
    const fs::path trusted = folder.Path() / (std::string(c.name) + (c.trustIt ? ".pem" : ".none"));
    if (!c.trustIt) std::ofstream(trusted) << "";
    CurlMailer mailer(Config(server.Port(), trusted.string()));
    const std::vector<std::string> lines = SendThrough(mailer, "player@crossbow.test");
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("error: mail: the log mail was not sent"))) << c.name;
    const nlohmann::json record = server.Finish();
    // The record is const, and a const lookup does not insert missing keys, so the server has to
    // write user and message even when they stay null.
    EXPECT_TRUE(record["user"].is_null()) << c.name << ": " << record.dump();
    EXPECT_TRUE(record["message"].is_null()) << c.name;
  }
}

// A server that takes the connection and never answers: the program's end (the mailer
// going) gives the mail up at once instead of waiting out the timeouts, and says so in
// the log, though the scene that asked for it is gone by then.
TEST_F(EmailLogTest, AHangingServerIsAbandonedAtTheEndAndThatIsLogged) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);  // the kernel accepts; nobody ever speaks
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  CurlMailer::Config config = Config(ntohs(address.sin_port), "");
  config.connectTimeout = std::chrono::seconds(3600);  // the test would time out waiting
  config.transferTimeout = std::chrono::seconds(3600);
  Log::Capture log;
  {
    auto mailer = std::make_unique<CurlMailer>(config);
    {
      TestScene mailing;
      mailing.UseService<Mailer>(*mailer);
      mailing.CreateObject("Mail").AddComponent<EmailLog>().mail = "player@crossbow.test";
      mailing.Step(0.02_s);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let it connect and wait
    mailer.reset();
  }
  ::close(listener);
  EXPECT_TRUE(log.Contains(std::string("error: mail: the log mail was not sent: ") + CurlMailer::kAbandoned))
      << testing::PrintToString(log.Lines());
}

TEST_F(EmailLogTest, AMalformedRecipientIsRefusedBeforeAnyConnection) {
  const char* recipients[] = {"",
                              "player",
                              "@crossbow.test",
                              "player@",
                              "a@b@c",
                              "pla yer@crossbow.test",
                              "player@crossbow.test\r\nRCPT TO:<x@y>",
                              "<player@crossbow.test>",
                              "player@crossbow.test\n"};
  // Port 9 on 127.0.0.1 has no server: a connection attempt would report a different error.
  CurlMailer mailer(Config(9, ""));
  for (const char* recipient : recipients) {
    std::string error = "<not called>";
    mailer.Send(MailMessage{"Fendrak", recipient, "FENDRAK", "x"}, [&error](const std::string& e) { error = e; });
    EXPECT_THAT(error, HasSubstr("recipient")) << recipient;  // reported at once, on this thread
  }
}

TEST_F(EmailLogTest, WithoutMailSettingsOneLineIsLoggedAndNothingSent) {
  Settings none;
  EXPECT_FALSE(CurlMailer::FromSettings(none).has_value());
  CurlMailer mailer(std::nullopt);
  Log::Capture log;
  scene.UseService<Mailer>(mailer);
  scene.CreateObject("Mail").AddComponent<EmailLog>().mail = "player@crossbow.test";
  for (int frame = 0; frame < 3; ++frame) scene.Step(0.02_s);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], HasSubstr("no mail settings"));
}

TEST_F(EmailLogTest, IncompleteMailSettingsNameTheSettingButNoValue) {
  Settings settings;
  settings.Set("smtp_host", "smtp.example.com/evil?");
  settings.Set("smtp_password", kPassword);
  Log::Capture log;
  EXPECT_FALSE(CurlMailer::FromSettings(settings).has_value());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], testing::AllOf(HasSubstr("\"smtp_host\""), HasSubstr("\"smtp_sender\""),
                                             testing::Not(HasSubstr(kPassword)), testing::Not(HasSubstr("evil"))));
}

}  // namespace
}  // namespace ck
