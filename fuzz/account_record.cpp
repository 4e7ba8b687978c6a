// The account record of every version: what is read writes, reads back and
// writes the same bytes again; the client's checked reader of the account
// file takes exactly the records that read to their last byte.

#include <exception>
#include <memory>

#include "account/AccountData.h"
#include "account/UtilitesAccount.h"
#include "core/Exceptions.h"
#include "fuzz/FuzzSupport.h"

using KorvaneServer::GameData::AccountData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;  // no record: the default account
    korv::fuzz::QuietLog quiet;
    std::unique_ptr<AccountData> account;
    size_t read = 0;
    try {
        korv::MemoryStream stream(korv::Bytes(data, data + size));
        account = std::make_unique<AccountData>(stream);
        read = stream.Position();
    } catch (const std::exception&) {
        return 0;
    }
    bool checked = true;
    try {
        UtilitesAccount::ReadAccountFile({data, size}, "account");
    } catch (const korv::InvalidDataException&) {
        checked = false;
    }
    korv::fuzz::Expect(checked == (read == size), "the checked reader takes another record than the reader");
    const korv::Bytes written = korv::fuzz::Written([&](korv::Stream& s) { account->Write(s); });
    std::unique_ptr<AccountData> again;
    try {
        korv::MemoryStream stream(written);
        again = std::make_unique<AccountData>(stream);
    } catch (const std::exception& e) {
        korv::fuzz::Expect(false, std::string("the written record does not read back: ") + e.what());
    }
    const korv::Bytes rewritten = korv::fuzz::Written([&](korv::Stream& s) { again->Write(s); });
    korv::fuzz::Expect(rewritten == written, "the record read back writes other bytes");
    return 0;
}
