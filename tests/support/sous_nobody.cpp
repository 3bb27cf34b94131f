/*
 * Runs the current test again in a child process under the nobody user and turns the child's exit
 * status into the outcome of the parent's test. Arguments and environment are built before fork,
 * so the child only has to drop its privileges and execute.
 */
#include "support/sous_nobody.h"

#include <cstring>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr uid_t Nobody = 65534;
// These two codes must differ from 0 and 1, the usual results of a Google Test run, so that an
// impossible relaunch is skipped rather than counted as a failure.
constexpr int CodeChangementImpossible = 125;
constexpr int CodeLancementImpossible = 126;

} // namespace

bool EstRoot() {
    return ::geteuid() == 0;
}

void RelancerSousNobody() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filtre =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    // L'environnement de root, sans son dossier d'exécution, que nobody ne peut ouvrir.
    std::vector<char*> environnement;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::strncmp(*variable, "XDG_RUNTIME_DIR=", 16) != 0) {
            environnement.push_back(*variable);
        }
    }
    environnement.push_back(nullptr);
    char programme[] = "/proc/self/exe";
    std::vector<char*> arguments{programme, const_cast<char*>(filtre.c_str()), nullptr};

    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    // Groups are changed before the user: once setuid has given up root, setgroups and setgid
    // would be refused.
    if (fils == 0) {
        // Seuls des appels sûrs entre fork et exec.
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
            ::_exit(CodeChangementImpossible);
        }
        ::execve(programme, arguments.data(), environnement.data());
        ::_exit(CodeLancementImpossible);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(fils, &etat, 0), fils);
    ASSERT_TRUE(WIFEXITED(etat)) << "relance sous nobody arrêtée par le signal " << WTERMSIG(etat);
    const int code = WEXITSTATUS(etat);
    if (code == CodeChangementImpossible || code == CodeLancementImpossible) {
        GTEST_SKIP() << "le test ne peut être relancé sous nobody (" << code << ")";
    }
    EXPECT_EQ(code, 0) << "le test a échoué sous nobody (sa sortie est plus haut)";
}
