// A self-signed certificate for 127.0.0.1, made with the openssl command for one test.
#pragma once

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"
#include "support/test_http_server.h"

// Empty files when the openssl command is missing or fails.
inline TestHttpServer::Tls MakeTestCertificate(const TempDir& dir) {
    TestHttpServer::Tls tls{dir.File("cert.pem"), dir.File("key.pem")};
    const std::string command =
        "openssl req -x509 -nodes -days 1 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        tls.keyFile + "' -out '" + tls.certFile + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    return tls;
}
