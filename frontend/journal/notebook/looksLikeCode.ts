// Whether pasted plain text is program code, so it lands in a code block instead of loose paragraphs.

const ENDS_LIKE_CODE = /[{};]\s*$/;
const TAG = /<\/?[a-zA-Z][^>]*>/;
const STARTS_LIKE_CODE =
  /^\s*(?:(?:import|export|function|const|let|var|def|class|return|public|private|SELECT|INSERT|UPDATE|CREATE|DROP|async|await) |#include|(?:if|for|while)\s*\()/;
const INDENTED = /^\s{2,}\S/;

const isCodeLine = (line: string) =>
  ENDS_LIKE_CODE.test(line) ||
  line.includes('=>') ||
  line.includes('::') ||
  TAG.test(line) ||
  STARTS_LIKE_CODE.test(line);

export function looksLikeCode(text: string): boolean {
  if (!text.includes('\n')) return false;
  const lines = text.split('\n').filter((line) => line.trim() !== '');
  if (lines.length < 3) return false;
  let code = 0;
  let indented = 0;
  for (const line of lines) {
    if (isCodeLine(line)) code += 1;
    else if (INDENTED.test(line)) indented += 1;
  }
  return code >= 2 && (code + indented) / lines.length >= 0.35;
}
