# Writes the shipped rule settings from the public key file (Base64 text and a line break).
file(READ "${PUBLIC_KEY_FILE}" MARVANE_RULES_PUBLIC_KEY)
string(STRIP "${MARVANE_RULES_PUBLIC_KEY}" MARVANE_RULES_PUBLIC_KEY)
if(NOT MARVANE_RULES_PUBLIC_KEY MATCHES "^[A-Za-z0-9+/]+=*$")
  message(FATAL_ERROR "${PUBLIC_KEY_FILE} does not hold a Base64 public key")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
