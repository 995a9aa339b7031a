// The navigation bar: mark and name, the seven items with their counts, the collapse toggle and, in a plain
// browser, the hint that the data lives in the desktop program.
import {
  ActionIcon,
  AppShell as Layout,
  Badge,
  Group,
  Image,
  Indicator,
  NavLink,
  Stack,
  Text,
  Tooltip,
} from '@mantine/core';
import { IconLayoutSidebarLeftCollapse, IconLayoutSidebarLeftExpand } from '@tabler/icons-react';
import type { ReactNode } from 'react';
import { navigate, type ViewId } from '../navigation/navigation';
import { navItems, type NavItem } from './navItems';
import { navBadge, navTooltip, type NavCounts } from './navTexts';
import { markDataUrl } from './mark';

const navMarkUrl = markDataUrl('white-black');

export const BROWSER_HINT = 'Vista de navegador: abre Tavlo de escritorio para leer DeepCharts.';

interface NavBarProps {
  view: ViewId;
  collapsed: boolean;
  onToggle(): void;
  counts: NavCounts;
  isDesktop: boolean;
}

export function NavBar({ view, collapsed, onToggle, counts, isDesktop }: NavBarProps) {
  const toggleLabel = collapsed ? 'Expandir menú' : 'Contraer menú';
  const ToggleIcon = collapsed ? IconLayoutSidebarLeftExpand : IconLayoutSidebarLeftCollapse;
  return (
    <Layout.Navbar p={collapsed ? 'xs' : 'md'} data-testid="nav-bar" data-collapsed={collapsed || undefined}>
      <Group gap="sm" justify={collapsed ? 'center' : 'flex-start'} mb="lg" wrap="nowrap">
        {navMarkUrl && <Image src={navMarkUrl} w={30} h={30} alt="" />}
        {!collapsed && (
          <Text fw={700} size="lg" style={{ letterSpacing: 2 }}>
            TAVLO
          </Text>
        )}
      </Group>
      <Stack gap={4}>
        {navItems.map((item) => (
          <NavItemLink key={item.id} item={item} active={item.id === view} collapsed={collapsed} counts={counts} />
        ))}
      </Stack>
      <Stack mt="auto" pt="md" gap="xs" align={collapsed ? 'center' : 'flex-start'}>
        <Tooltip label={toggleLabel} position="right">
          <ActionIcon
            variant="subtle"
            color="gray"
            onClick={onToggle}
            aria-label={toggleLabel}
            data-testid="nav-toggle"
          >
            <ToggleIcon size={18} />
          </ActionIcon>
        </Tooltip>
        {!isDesktop && !collapsed && (
          <Text size="xs" c="dimmed" data-testid="browser-hint">
            {BROWSER_HINT}
          </Text>
        )}
      </Stack>
    </Layout.Navbar>
  );
}

interface NavItemLinkProps {
  item: NavItem;
  active: boolean;
  collapsed: boolean;
  counts: NavCounts;
}

function NavItemLink({ item, active, collapsed, counts }: NavItemLinkProps) {
  const icon = <item.icon size={18} />;
  const link = (
    <NavLink
      component="button"
      label={collapsed ? undefined : item.label}
      aria-label={item.label}
      aria-current={active ? 'page' : undefined}
      data-testid={`nav-item-${item.id}`}
      leftSection={collapsed ? collapsedIcon(item, icon, counts) : icon}
      rightSection={collapsed ? undefined : badgeOf(item, counts)}
      active={active}
      onClick={() => navigate(item.id)}
      style={{ borderRadius: 8 }}
      styles={
        collapsed
          ? { root: { justifyContent: 'center' }, section: { marginInlineEnd: 0 }, body: { display: 'none' } }
          : undefined
      }
    />
  );
  if (!collapsed) return link;
  return (
    <Tooltip label={navTooltip(item, counts)} position="right">
      {link}
    </Tooltip>
  );
}

function badgeOf(item: NavItem, counts: NavCounts): ReactNode {
  const text = navBadge(item.id, counts);
  if (text === null) return undefined;
  return (
    <Badge size="sm" color="teal" tt="none" circle={item.id === 'dashboard'}>
      {text}
    </Badge>
  );
}

function collapsedIcon(item: NavItem, icon: ReactNode, counts: NavCounts): ReactNode {
  if (item.id !== 'dashboard') return icon;
  return (
    <Indicator
      size={14}
      offset={4}
      color="teal"
      label={counts.milestones}
      disabled={counts.milestones <= 0}
      display="flex"
    >
      {icon}
    </Indicator>
  );
}
