// The platform's Japanese message table: every text a failure can show the
// user. Kept in one place so the wording never drifts between callers.
#ifndef QUORRIN_PLATFORM_MESSAGES_H_
#define QUORRIN_PLATFORM_MESSAGES_H_

namespace quorrin::messages {

inline constexpr char kDivisionByZero[] = "ゼロによる除算";
inline constexpr char kPrinting[] = "現在印刷中です";
inline constexpr char kNoDefaultPrinter[] = "デフォルトプリンタが存在しません";
inline constexpr char kPrinterNotValid[] = "選択したプリンタは有効ではありません";

// Our own: a grid so large that drawing it would take hours.
inline constexpr char kTooManyClocks[] = "問題数が多すぎます";
// Our own: a print server that takes no connection, or does not answer.
inline constexpr char kNoPrintService[] = "印刷サービスに接続できません";
inline constexpr char kPrintServiceNotAnswering[] = "印刷サービスが応答しません";

}  // namespace quorrin::messages

#endif  // QUORRIN_PLATFORM_MESSAGES_H_
