#!/usr/bin/env bash
# The source folders whose texts a person reads: what lupdate reads, for
# scripts/update-translations.sh and the test translations_complete alike.
echo app controls cli session diag update catalogue device link files
