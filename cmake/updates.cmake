# Where the program looks for updates and whose signature it trusts. scripts/release sets both.
set(TREVALE_UPDATE_FEED_URL "" CACHE STRING
    "The https address of .../stable/latest-stable.json; when blank, the program does not look by itself")
set(TREVALE_UPDATE_PUBKEY
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXk6IEM3QjE5MUJGODg4MjYzMEEKUldRS1k0S0l2NUd4eDdHRmFFTDh6UWd0WWlpTlY4VDdiTWZmV2NSeHFxR002R0FnSy82MC9hWmUK"
    CACHE STRING "A minisign public key file, in Base64")
configure_file(app/update/build_settings.hpp.in generated/app/update/build_settings.hpp ESCAPE_QUOTES)
