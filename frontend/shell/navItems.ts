import {
  IconBook2,
  IconLayoutDashboard,
  IconListDetails,
  IconNews,
  IconNotebook,
  IconPlugConnected,
  IconSettings,
  type Icon,
} from '@tabler/icons-react';
import type { ViewId } from '../navigation/navigation';

export interface NavItem {
  id: ViewId;
  label: string;
  icon: Icon;
}

export const navItems: readonly NavItem[] = [
  { id: 'dashboard', label: 'Dashboard', icon: IconLayoutDashboard },
  { id: 'trades', label: 'Trades', icon: IconListDetails },
  { id: 'journal', label: 'Journal', icon: IconNotebook },
  { id: 'notebook', label: 'Notebook', icon: IconBook2 },
  { id: 'news', label: 'Noticias', icon: IconNews },
  { id: 'accounts', label: 'Cuentas', icon: IconPlugConnected },
  { id: 'settings', label: 'Ajustes', icon: IconSettings },
];
