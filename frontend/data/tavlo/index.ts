export { TavloProvider } from './TavloProvider';
export { useTavlo, type TavloContextValue } from './tavloContext';
export type { Account } from './accountList';
export { defaultAccountLabel } from './accountLabel';
