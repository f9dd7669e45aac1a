#include "platform/program_lock.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <utility>

namespace fs = std::filesystem;

namespace velmora::dateisystem {
namespace {

// What the called program answers once it has brought its windows forward.
constexpr char antwort = 'V';

// How long a call waits for the answer: the called program answers from its event loop, which a
// message box or a long pass may keep busy for a moment.
constexpr int antwortzeit_ms = 2000;

struct flock ganze_datei(short art) {
    struct flock bereich {};
    bereich.l_type = art;
    bereich.l_whence = SEEK_SET;
    return bereich;
}

Deskriptor sperrdatei_öffnen(int ordner_fd, int zugriff) {
    // A link or a pipe under the lock's name is no lock of ours.
    Deskriptor datei(::openat(ordner_fd, std::string(sperrdatei).c_str(),
                              zugriff | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat st {};
    if (datei && (::fstat(datei.fd(), &st) != 0 || !S_ISREG(st.st_mode))) {
        return Deskriptor();
    }
    return datei;
}

// What an attempt to take a lock tells, from its result and errno.
Programmsperre::Stand nach_versuch(bool gelungen) {
    if (gelungen) {
        return Programmsperre::Stand::genommen;
    }
    return errno == EAGAIN || errno == EACCES || errno == EWOULDBLOCK
               ? Programmsperre::Stand::besetzt
               : Programmsperre::Stand::unmöglich;
}

// The address of the running program's call socket: in the abstract namespace, so that it needs
// no file and goes with its owner, and named after the lock file itself (device and inode), so
// that every path to the data root finds the same one.
std::pair<sockaddr_un, socklen_t> rufadresse(int sperre_fd) {
    struct stat st {};
    ::fstat(sperre_fd, &st);
    const std::string name = "velmora-" + std::to_string(::getuid()) + "-" +
                             std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path + 1, name.data(), name.size());
    return {adresse, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())};
}

// Only a program of the same user may call, or be called: the abstract namespace is open to all.
bool vom_selben_benutzer(int verbindung) {
    ucred gegenüber{};
    socklen_t länge = sizeof gegenüber;
    return ::getsockopt(verbindung, SOL_SOCKET, SO_PEERCRED, &gegenüber, &länge) == 0 &&
           gegenüber.uid == ::getuid();
}

void anrufe_annehmen(int ruf_fd, const std::function<void()>& gerufen) {
    for (;;) {
        const Deskriptor verbindung(::accept4(ruf_fd, nullptr, nullptr, SOCK_CLOEXEC));
        if (!verbindung) {
            return;
        }
        if (vom_selben_benutzer(verbindung.fd())) {
            gerufen();
            ::send(verbindung.fd(), &antwort, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
}

} // namespace

Programmsperre::Programmsperre(const fs::path& datenordner) {
    Deskriptor ordner(::open(datenordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!ordner) {
        return;
    }
    if (Deskriptor datei = sperrdatei_öffnen(ordner.fd(), O_RDWR | O_CREAT)) {
        struct flock bereich = ganze_datei(F_WRLCK);
        stand_ = nach_versuch(::fcntl(datei.fd(), F_OFD_SETLK, &bereich) == 0);
        sperre_ = std::move(datei);
    } else {
        stand_ = nach_versuch(::flock(ordner.fd(), LOCK_EX | LOCK_NB) == 0);
        sperre_ = std::move(ordner);
    }
}

Programmsperre::Programmsperre(Programmsperre&&) noexcept = default;
Programmsperre& Programmsperre::operator=(Programmsperre&&) noexcept = default;
Programmsperre::~Programmsperre() = default;

void Programmsperre::rufen_lassen(std::function<void()> gerufen) {
    if (stand_ != Stand::genommen || ruf_) {
        return;
    }
    Deskriptor ruf(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const auto [adresse, länge] = rufadresse(sperre_.fd());
    if (!ruf || ::bind(ruf.fd(), reinterpret_cast<const sockaddr*>(&adresse), länge) != 0 ||
        ::listen(ruf.fd(), 8) != 0) {
        // The lock holds all the same; a second start then only tells that Velmora runs.
        return;
    }
    ruf_ = std::move(ruf);
    melder_ = std::make_unique<QSocketNotifier>(ruf_.fd(), QSocketNotifier::Read);
    QObject::connect(
        melder_.get(), &QSocketNotifier::activated,
        [fd = ruf_.fd(), gerufen = std::move(gerufen)] { anrufe_annehmen(fd, gerufen); });
}

bool Programmsperre::inhaber_rufen() const {
    if (stand_ != Stand::besetzt) {
        return false;
    }
    // Not blocking: a program whose queue of calls is full is one that does not answer.
    const Deskriptor verbindung(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const auto [adresse, länge] = rufadresse(sperre_.fd());
    if (!verbindung ||
        ::connect(verbindung.fd(), reinterpret_cast<const sockaddr*>(&adresse), länge) != 0 ||
        !vom_selben_benutzer(verbindung.fd())) {
        return false;
    }
    pollfd warten{verbindung.fd(), POLLIN, 0};
    char gelesen = 0;
    return ::poll(&warten, 1, antwortzeit_ms) == 1 &&
           ::recv(verbindung.fd(), &gelesen, 1, MSG_DONTWAIT) == 1 && gelesen == antwort;
}

bool gesperrt(const fs::path& datenordner) {
    const Deskriptor ordner(::open(datenordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!ordner) {
        return false;
    }
    if (const Deskriptor datei = sperrdatei_öffnen(ordner.fd(), O_RDONLY)) {
        struct flock bereich = ganze_datei(F_WRLCK);
        return ::fcntl(datei.fd(), F_OFD_GETLK, &bereich) == 0 && bereich.l_type != F_UNLCK;
    }
    // Without a lock file only the folder itself can be locked; it is not looked at, since that
    // would take its lock for a moment.
    return false;
}

} // namespace velmora::dateisystem
