#include "common/ui/mailer.h"

#include <gtest/gtest.h>

#include "support/mail_stand_in.h"

namespace huddle {
namespace {

TEST(Mailer, StartsTheMailProgramWithAnArgumentList) {
  test::StandInMailProgram program(0);
  // Line breaks, shell characters and trailing blanks must arrive unchanged within a single
  // argument.
  MailMessage mail{"Huddle Report",
                   "\r\nline; rm -rf ~ $(x)" + std::string(12, ' '),
                   {"a@b.com", "c d@e.org"},
                   {"/tmp/box 1.BOX"}};
  EXPECT_TRUE(Mailer().Send(mail));
  EXPECT_EQ(program.Arguments(),
            (std::vector<std::string>{"--utf8", "--subject", "Huddle Report", "--body", mail.body, "--attach",
                                      "/tmp/box 1.BOX", "a@b.com", "c d@e.org"}));
}

TEST(Mailer, FailureCases) {
  {
    test::StandInMailProgram program(1);
    EXPECT_FALSE(Mailer().Send({"s", "b", {"a@b.com"}, {}}));
    // Recorded arguments prove the program did run, so the false comes from its result.
    EXPECT_FALSE(program.Arguments().empty());
  }
  EXPECT_FALSE(Mailer("huddle-no-such-mail-program").Send({"s", "b", {"a@b.com"}, {}}));
  {
    // An address from a league file that would read as an option never reaches the program.
    test::StandInMailProgram program(0);
    // One bad address stops the whole mail, even for the good one before it.
    EXPECT_FALSE(Mailer().Send({"s", "b", {"a@b.com", "--attach"}, {}}));
    EXPECT_TRUE(program.Arguments().empty());
  }
}

}  // namespace
}  // namespace huddle
